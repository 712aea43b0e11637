/*
 * Rethrows the exception in flight and shows a COM error's message, a standard exception's what(),
 * or a fixed sentence.
 */
#include "framework/ExceptionReport.h"

#include "framework/ComError.h"
#include "framework/WinApp.h"

#include <exception>

void AfxReportCurrentException() noexcept {
    try {
        throw;
    } catch (const CComError& error) {
        AfxMessageBox(error.ErrorMessage());
    } catch (const std::exception& error) {
        AfxMessageBox(error.what());
    } catch (...) {
        AfxMessageBox("An unexpected error occurred.");
    }
}
