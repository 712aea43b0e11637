// Reading and writing the game options file at sizes from 10 KB to 10 MB: the launcher's reader
// (LoadOptionsDocument: load, then walk into the settings table) and the game options writer
// (GameOptionsText), each beside libxml2 parsing the same bytes alone (xmlReadMemory). Prints
// one Markdown table per shape of file.
// Usage: velkan_bench [BASE_OPTIONS_XML]
#include "bench/OptionsSamples.h"
#include "bench/Timing.h"
#include "framework/headless/Headless.h"
#include "launcher/Velkan LauncherDlg.h"
#include "settings/OptionsFiles.h"
#include "tests/support/TempFolder.h"

#include <libxml/parser.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// These are decimal megabytes, as the table heading says: 10,000 bytes is 0.01 MB.
constexpr double kMegabyte = 1e6;
// Each size is ten times the one before, so the largest is 1000 times the smallest.
const std::size_t kSizes[] = {10'000, 100'000, 1'000'000, 10'000'000};

// Keeps the written texts observable, so that no call can be left out.
volatile std::size_t g_writtenBytes = 0;

// One table line: the sample's size and end-tag count, the size of the text GameOptionsText gives
// back, and the median seconds per call of each of the three measured steps.
struct Row {
    std::size_t bytes = 0;
    std::size_t elements = 0;
    std::size_t written = 0;
    double parse = 0; // seconds per call
    double load = 0;
    double write = 0;
};

// Counts end tags by their "</". Self-closing tags are not counted, so "<a><b/></a>" gives 1.
std::size_t CountElements(const std::string& sample) {
    std::size_t count = 0;
    for (std::size_t at = sample.find("</"); at != std::string::npos;
         at = sample.find("</", at + 2)) {
        ++count;
    }
    return count;
}

double ParseSeconds(const std::string& sample) {
    const auto parse = [&sample] {
        // No network access, and errors and warnings are not printed.
        return xmlReadMemory(sample.data(), static_cast<int>(sample.size()), "options.xml", nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    };
    // One checked parse comes first, so a sample that libxml2 rejects throws instead of being
    // timed as calls that return null.
    xmlDoc* checked = parse();
    if (checked == nullptr) {
        throw std::runtime_error("libxml2 does not parse the sample");
    }
    xmlFreeDoc(checked);
    return MedianSeconds([&parse] { xmlFreeDoc(parse()); });
}

Row Measure(const std::string& sample, const std::filesystem::path& path) {
    // LoadOptionsDocument takes a path, so the sample is written to the temporary file first.
    WriteBytes(path, sample);
    const CString launcherPath(path.string());

    CLauncherDlg dlg;
    // A failed document creation, a failed load, or any message box the headless machine has
    // recorded means the launcher did not read the sample, and no times are taken.
    if (dlg.m_pXMLDoc.CreateInstance() != 0 || !dlg.LoadOptionsDocument(launcherPath) ||
        !headless::TheMachine().messageBoxes.empty()) {
        throw std::runtime_error("the launcher does not read the sample");
    }

    Row row;
    row.bytes = sample.size();
    row.elements = CountElements(sample);
    // This is measured once and untimed, to give the written size that the last ms/MB column
    // divides by.
    row.written = GameOptionsText(dlg).size();
    row.parse = ParseSeconds(sample);
    // Each timed call loads into the same dialog, as the checked load above did.
    row.load = MedianSeconds([&dlg, &launcherPath] { dlg.LoadOptionsDocument(launcherPath); });
    row.write = MedianSeconds([&dlg] { g_writtenBytes = GameOptionsText(dlg).size(); });
    return row;
}

// Milliseconds with three significant digits or so.
void PrintMilliseconds(double milliseconds) {
    // About three significant digits: 123.4 prints as 123, 12.34 as 12.3, 1.234 as 1.23 and 0.1234
    // as 0.123.
    const int decimals = milliseconds >= 100  ? 0
                         : milliseconds >= 10 ? 1
                         : milliseconds >= 1  ? 2
                                              : 3;
    std::printf(" %.*f |", decimals, milliseconds);
}

void PrintRow(const Row& row) {
    const double megabytes = static_cast<double>(row.bytes) / kMegabyte;
    const double writtenMegabytes = static_cast<double>(row.written) / kMegabyte;
    std::printf("| %zu | %zu |", row.bytes, row.elements);
    PrintMilliseconds(row.parse * 1e3);
    // Time per megabyte: 2 ms for a 10,000-byte sample (0.01 MB) prints as 200 ms/MB.
    PrintMilliseconds(row.parse * 1e3 / megabytes);
    PrintMilliseconds(row.load * 1e3);
    PrintMilliseconds(row.load * 1e3 / megabytes);
    // A ratio to xmlReadMemory of 2.00 means the launcher's load took twice as long as a bare
    // parse of the same bytes.
    std::printf(" %.2f | %zu |", row.load / row.parse, row.written);
    PrintMilliseconds(row.write * 1e3);
    // The write time is divided by the megabytes it writes, not by the sample's size.
    PrintMilliseconds(row.write * 1e3 / writtenMegabytes);
    std::printf(" %.2f |\n", row.write / row.parse);
}

void PrintShape(const char* title, const std::string& base, CSampleShape shape,
                const std::filesystem::path& folder) {
    std::printf("\n%s\n\n", title);
    std::printf("| bytes | elements | xmlReadMemory ms | ms/MB | LoadOptionsDocument ms | ms/MB "
                "| × xmlReadMemory | bytes written | GameOptionsText ms | ms/MB written "
                "| × xmlReadMemory |\n");
    std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    std::vector<Row> rows;
    for (const std::size_t size : kSizes) {
        // Each row is printed and flushed as soon as it is measured, so a long run shows its
        // progress.
        rows.push_back(Measure(OptionsSample(base, shape, size), folder / "options.xml"));
        PrintRow(rows.back());
        std::fflush(stdout);
    }
    // kSizes has four entries, so rows is never empty here.
    const Row& first = rows.front();
    const Row& last = rows.back();
    // With the sizes above, the byte ratio prints ×1000; a time ratio near it means the time grows
    // in step with the size.
    std::printf("\nFrom the smallest file to the largest (×%.0f in bytes, ×%.0f in bytes written) "
                "the time per call grows ×%.0f for xmlReadMemory, ×%.0f for LoadOptionsDocument "
                "and ×%.0f for GameOptionsText.\n",
                static_cast<double>(last.bytes) / static_cast<double>(first.bytes),
                static_cast<double>(last.written) / static_cast<double>(first.written),
                last.parse / first.parse, last.load / first.load, last.write / first.write);
}

} // namespace

int main(int argc, char** argv) {
    // Without an argument, the base is the file that VELKAN_DEMO_OPTIONS names.
    const std::string base = ReadBytes(argc > 1 ? argv[1] : VELKAN_DEMO_OPTIONS);
    // An unreadable file and an empty file both read as empty and end the run with status 1.
    if (base.empty()) {
        std::fprintf(stderr, "velkan_bench: cannot read the base options file\n");
        return 1;
    }
    // The parser is initialised once, before any parse.
    xmlInitParser();
    try {
        // Every sample is written to options.xml in this folder, each one replacing the last.
        const TempFolder folder;
        std::printf("Options files: times per call (median of %d batches), MB = 10^6 bytes.\n",
                    kTimingBatches);
        PrintShape("The Multiplayer section repeated (many short elements):", base,
                   CSampleShape::ManyElements, folder.Path());
        PrintShape("One Multiplayer section of long texts (few elements, every byte kept):", base,
                   CSampleShape::LongValues, folder.Path());
    } catch (const std::exception& error) {
        // Reached when either reader rejects a sample; the whole run stops with its message and
        // status 1.
        std::fprintf(stderr, "velkan_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
