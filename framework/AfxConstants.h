/*
 * Supplies the constants that the launcher and framework code compare against or pass on, each
 * under its own guard. They cover dialog results, message box flags, show commands, menu flags,
 * window messages, window and button styles, system commands, control notifications, a check
 * state, system metrics, a registry type, error codes and a help command. Because every definition
 * sits behind #ifndef, a definition made earlier wins, and a second inclusion defines nothing
 * again.
 */
#pragma once

// The Win32 constants the launcher and the framework use, with the values the system gives
// them. The Windows backend includes the system headers first, so there these definitions
// give way to the system's own.

#ifndef IDOK
#define IDOK 1
#endif
#ifndef IDCANCEL
#define IDCANCEL 2
#endif

#ifndef MB_OK
#define MB_OK 0x00000000L
#endif
#ifndef MB_ICONSTOP
#define MB_ICONSTOP 0x00000010L
#endif
#ifndef MB_ICONEXCLAMATION
#define MB_ICONEXCLAMATION 0x00000030L
#endif
#ifndef MB_ICONMASK
// Masks the icon bits: (MB_ICONEXCLAMATION | MB_OK) & MB_ICONMASK gives 0x30.
#define MB_ICONMASK 0x000000F0L
#endif

#ifndef SW_HIDE
#define SW_HIDE 0
#endif
#ifndef SW_SHOWNORMAL
#define SW_SHOWNORMAL 1
#endif
#ifndef SW_SHOW
#define SW_SHOW 5
#endif

#ifndef MF_STRING
#define MF_STRING 0x00000000L
#endif
#ifndef MF_SEPARATOR
#define MF_SEPARATOR 0x00000800L
#endif

#ifndef WM_PAINT
#define WM_PAINT 0x000F
#endif
#ifndef WM_ICONERASEBKGND
#define WM_ICONERASEBKGND 0x0027
#endif
#ifndef WM_QUERYDRAGICON
#define WM_QUERYDRAGICON 0x0037
#endif
#ifndef WM_INITDIALOG
#define WM_INITDIALOG 0x0110
#endif
#ifndef WM_COMMAND
#define WM_COMMAND 0x0111
#endif
#ifndef WM_SYSCOMMAND
#define WM_SYSCOMMAND 0x0112
#endif

#ifndef WS_TABSTOP
#define WS_TABSTOP 0x00010000L
#endif
#ifndef WS_SYSMENU
#define WS_SYSMENU 0x00080000L
#endif
#ifndef WS_DISABLED
#define WS_DISABLED 0x08000000L
#endif
#ifndef WS_VISIBLE
#define WS_VISIBLE 0x10000000L
#endif
#ifndef DS_SETFONT
#define DS_SETFONT 0x40L
#endif

#ifndef BS_CHECKBOX
#define BS_CHECKBOX 0x00000002L
#endif
#ifndef BS_AUTOCHECKBOX
#define BS_AUTOCHECKBOX 0x00000003L
#endif
#ifndef BS_AUTO3STATE
#define BS_AUTO3STATE 0x00000006L
#endif
#ifndef BS_GROUPBOX
#define BS_GROUPBOX 0x00000007L
#endif
#ifndef BS_AUTORADIOBUTTON
#define BS_AUTORADIOBUTTON 0x00000009L
#endif
#ifndef BS_TYPEMASK
// Masks a button style's type: (BS_AUTOCHECKBOX | WS_TABSTOP) & BS_TYPEMASK gives 3, which is
// BS_AUTOCHECKBOX.
#define BS_TYPEMASK 0x0000000FL
#endif

#ifndef SC_MOVE
#define SC_MOVE 0xF010
#endif
#ifndef SC_CLOSE
#define SC_CLOSE 0xF060
#endif

#ifndef BN_CLICKED
// A notification code, carried in the high word of a WM_COMMAND's WPARAM; zero is what a plain
// button click sends.
#define BN_CLICKED 0
#endif
#ifndef EN_SETFOCUS
#define EN_SETFOCUS 0x0100
#endif

#ifndef BST_UNCHECKED
#define BST_UNCHECKED 0x0000
#endif

#ifndef SM_CXICON
#define SM_CXICON 11
#endif
#ifndef SM_CYICON
#define SM_CYICON 12
#endif

#ifndef REG_SZ
#define REG_SZ 1
#endif
#ifndef ERROR_FILE_NOT_FOUND
#define ERROR_FILE_NOT_FOUND 2L
#endif
#ifndef ERROR_INVALID_HANDLE
#define ERROR_INVALID_HANDLE 6L
#endif
#ifndef ERROR_INVALID_PARAMETER
#define ERROR_INVALID_PARAMETER 87L
#endif

#ifndef ID_HELP
#define ID_HELP 0xE146
#endif
