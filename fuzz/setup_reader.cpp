// Any bytes opened as a setup file: either one French message, or a sound
// setup that writes out and reads back the same and whose table and CSV are
// whole.

#include "drivetrain/csv_export.h"
#include "drivetrain/gear_table.h"
#include "drivetrain/setup_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what, std::size_t size) {
    std::fprintf(stderr, "%s (file of %zu bytes)\n", what, size);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const drivetrain::SetupRead read = drivetrain::ReadSetup(bytes);
    if (read.setup.has_value() == !read.error.isEmpty()) {
        Fail("a file gave both a setup and a message, or neither", size);
    }
    if (!read.setup) {
        return 0;
    }
    const drivetrain::Setup& setup = *read.setup;
    if (drivetrain::FindSetupFault(setup)) {
        Fail("an accepted setup has a fault", size);
    }
    const drivetrain::SetupRead again = drivetrain::ReadSetup(drivetrain::WriteSetup(setup));
    if (!again.setup || !(*again.setup == setup)) {
        Fail("the written setup does not read back the same", size);
    }
    const drivetrain::GearTable table = drivetrain::ComputeGearTable(setup);
    if (!table.error.isEmpty() ||
        table.cells.size() != table.chainrings.size() * table.cogs.size()) {
        Fail("the table of an accepted setup is not whole", size);
    }
    const QByteArray csv = drivetrain::CsvText(table);
    if (csv.count("\r\n") != 1 + table.cells.size()) {
        Fail("the CSV does not have one record per gear", size);
    }
    return 0;
}
