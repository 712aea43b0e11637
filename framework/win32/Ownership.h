#pragma once

#include "framework/win32/Win32.h"

#include "framework/UniqueHandle.h"

#include <algorithm>
#include <string>
#include <utility>

// Kernel handles have two values for "none": null, and the INVALID_HANDLE_VALUE that CreateFile
// and FindFirstFile give on failure.
inline bool IsKernelHandle(HANDLE value) {
    return value != nullptr && value != INVALID_HANDLE_VALUE;
}

using CRegKeyHandle = CUniqueHandle<HKEY, &::RegCloseKey>;
using CKernelHandle = CUniqueHandle<HANDLE, &::CloseHandle, &IsKernelHandle>;
using CFindHandle = CUniqueHandle<HANDLE, &::FindClose, &IsKernelHandle>;
using CLocalMemory = CUniqueHandle<HLOCAL, &::LocalFree>;
using CModuleHandle = CUniqueHandle<HMODULE, &::FreeLibrary>;
using CBstr = CUniqueHandle<BSTR, &::SysFreeString>;

// One counted reference to a COM object, released when the owner goes or takes another one.
template <class T> class CComPointer {
public:
    CComPointer() = default;
    ~CComPointer() { reset(); }
    CComPointer(CComPointer&& other) noexcept : m_pointer(other.release()) {}
    CComPointer& operator=(CComPointer&& other) noexcept {
        if (this != &other) {
            reset();
            m_pointer = other.release();
        }
        return *this;
    }
    CComPointer(const CComPointer&) = delete;
    CComPointer& operator=(const CComPointer&) = delete;

    T* get() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

    void reset() {
        if (T* old = std::exchange(m_pointer, nullptr)) {
            old->Release();
        }
    }
    T* release() { return std::exchange(m_pointer, nullptr); }
    // Releases what is held and gives the place where a call stores the new reference.
    T** put() {
        reset();
        return &m_pointer;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }

private:
    T* m_pointer = nullptr;
};

// A VARIANT that clears itself, releasing whatever it holds.
class CVariant {
public:
    ~CVariant() { VariantClear(&m_value); }
    CVariant(const CVariant&) = delete;
    CVariant& operator=(const CVariant&) = delete;

    // An array of these bytes; null when it cannot be allocated.
    static CVariant FromBytes(const std::string& bytes) {
        VARIANT value;
        VariantInit(&value);
        SAFEARRAY* array = ::SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
        if (array != nullptr) {
            std::copy(bytes.begin(), bytes.end(), static_cast<char*>(array->pvData));
            value.vt = VT_ARRAY | VT_UI1;
            value.parray = array;
        }
        return CVariant(value);
    }
    static CVariant FromBool(VARIANT_BOOL flag) {
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_BOOL;
        value.boolVal = flag;
        return CVariant(value);
    }

    // A shallow copy for calls that take a VARIANT by value and do not keep it.
    const VARIANT& get() const { return m_value; }
    bool IsEmpty() const { return m_value.vt == VT_EMPTY; }

private:
    explicit CVariant(const VARIANT& value) : m_value(value) {}

    VARIANT m_value;
};
