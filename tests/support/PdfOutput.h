// The print tests' real printer: the test environment's CUPS PDF queue (the
// default printer of the Wine prefix), which writes every job as a PDF into
// VELLARY_PDF_DIR. Finds a job's PDF by its document name and reads it with
// poppler's pdfinfo and pdftotext, run as programs of the host.
#pragma once

#include "CString.h"
#include "ScreenCapture.h"

#include <windows.h>

#include <cctype>
#include <string>

class PdfOutput {
public:
    // The host folder the queue writes into (empty when the environment has
    // no PDF queue).
    static std::string UnixFolder()
    {
        char buffer[1024];
        DWORD length = GetEnvironmentVariableA("VELLARY_PDF_DIR", buffer, sizeof(buffer));
        return length > 0 && length < sizeof(buffer) ? std::string(buffer, length) : std::string();
    }
    static std::wstring WindowsPath(const std::string& unixPath) { return screen_capture::HostPath(unixPath); }
    static CString DefaultPrinter()
    {
        wchar_t name[256];
        DWORD size = 256;
        return GetDefaultPrinterW(name, &size) ? CString::FromWide(name) : CString();
    }
    static bool Available() { return !UnixFolder().empty() && !DefaultPrinter().IsEmpty(); }

    // A document name no other run of any checkout uses.
    static CString UniqueName(const char* stem)
    {
        CString name;
        name.Format("%s-%lu-%lu", stem, GetCurrentProcessId(), GetTickCount());
        return name;
    }

    // Waits until the queue has written the job named docName completely;
    // answers its host path, or empty after timeoutMs.
    static std::string WaitFor(const CString& docName, DWORD timeoutMs = 90000)
    {
        std::string folder = UnixFolder();
        std::wstring pattern = WindowsPath(folder + "/") + CString(docName).ToWide() + L"*.pdf";
        DWORD start = GetTickCount();
        LONGLONG lastSize = -1;
        while (GetTickCount() - start < timeoutMs) {
            WIN32_FIND_DATAW found;
            HANDLE search = FindFirstFileW(pattern.c_str(), &found);
            if (search != INVALID_HANDLE_VALUE) {
                FindClose(search);
                LONGLONG size = (static_cast<LONGLONG>(found.nFileSizeHigh) << 32) | found.nFileSizeLow;
                std::string path = folder + "/" + std::string(CString::FromWide(found.cFileName));
                // Finished when the size holds still and the file reads as a PDF.
                if (size > 0 && size == lastSize && Pages(path) > 0)
                    return path;
                lastSize = size;
            }
            Sleep(300);
        }
        return std::string();
    }

    // The page count pdfinfo reports; 0 when it cannot read the file.
    static int Pages(const std::string& pdf)
    {
        std::string info = Run("pdfinfo '" + pdf + "'");
        size_t at = info.find("Pages:");
        return at == std::string::npos ? 0 : atoi(info.c_str() + at + 6);
    }
    // The text of one page (1-based), or of all pages with page 0.
    static std::string Text(const std::string& pdf, int page = 0)
    {
        std::string range = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
        return Run("pdftotext -layout" + range + " '" + pdf + "' -");
    }
    // One page rendered by poppler's pdftoppm in grey without smoothing, one
    // byte a pixel (0 black), row by row; empty when it cannot be rendered.
    struct GreyPage {
        int width = 0, height = 0;
        std::string pixels;
        int At(int x, int y) const
        {
            return x < 0 || y < 0 || x >= width || y >= height ? 255
                                                               : static_cast<unsigned char>(pixels[y * width + x]);
        }
    };
    static GreyPage Render(const std::string& pdf, int page, int dpi)
    {
        std::string root = pdf + ".page" + std::to_string(page);
        std::string pgm = Run("(pdftoppm -singlefile -gray -aa no -aaVector no -r " + std::to_string(dpi) + " -f " +
                              std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' '" + root +
                              "' && cat '" + root + ".pgm'; rm -f '" + root + ".pgm')");
        // "P5", width, height, the largest value, one blank, then the bytes.
        GreyPage grey;
        int fields[3] = {0, 0, 0};
        size_t at = 2;
        if (pgm.compare(0, 2, "P5") != 0) return grey;
        for (int& field : fields) {
            while (at < pgm.size() && isspace(static_cast<unsigned char>(pgm[at]))) ++at;
            while (at < pgm.size() && isdigit(static_cast<unsigned char>(pgm[at]))) field = field * 10 + (pgm[at++] - '0');
        }
        ++at;
        if (fields[0] <= 0 || fields[1] <= 0 || pgm.size() < at + static_cast<size_t>(fields[0]) * fields[1])
            return grey;
        grey.width = fields[0];
        grey.height = fields[1];
        grey.pixels = pgm.substr(at, static_cast<size_t>(fields[0]) * fields[1]);
        return grey;
    }

    // Removes a job's PDF.
    static void Remove(const std::string& pdf)
    {
        if (!pdf.empty()) DeleteFileW(WindowsPath(pdf).c_str());
    }

    // Runs a shell command of the host and answers what it wrote to its
    // standard output, through a file beside the PDFs that appears whole
    // when the command has ended (Wine cannot wait for a host process).
    static std::string Run(const std::string& command)
    {
        static int counter = 0;
        std::string out = UnixFolder() + "/.out-" + std::to_string(GetCurrentProcessId()) + "-" +
                          std::to_string(++counter);
        std::string line = command + " > '" + out + ".part' 2>/dev/null; mv '" + out + ".part' '" + out + "'";
        if (!screen_capture::StartHostShell(line))
            return std::string();
        screen_capture::WaitForFile(WindowsPath(out), 60000);
        std::string text;
        HANDLE file = CreateFileW(WindowsPath(out).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                                  nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            char buffer[4096];
            DWORD got = 0;
            while (ReadFile(file, buffer, sizeof(buffer), &got, nullptr) && got > 0) text.append(buffer, got);
            CloseHandle(file);
        }
        DeleteFileW(WindowsPath(out).c_str());
        return text;
    }
};
