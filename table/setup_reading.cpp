#include "table/setup_reading.h"

#include "fileio/read_whole_file.h"
#include "gearing/setup_file.h"
#include "table/fault_text.h"
#include "table/file_fault_text.h"

namespace table {
namespace {

QList<int> Teeth(const std::vector<int>& teeth) {
    return QList<int>(teeth.begin(), teeth.end());
}

std::vector<int> Teeth(const QList<int>& teeth) {
    return std::vector<int>(teeth.begin(), teeth.end());
}

// Both name the same fields in the same order.
drivetrain::Field WindowField(gearing::Field field) {
    static_assert(static_cast<int>(gearing::Field::CadenceBand) ==
                  static_cast<int>(drivetrain::Field::CadenceBand));
    return static_cast<drivetrain::Field>(static_cast<int>(field));
}

} // namespace

gearing::Setup CoreSetup(const drivetrain::Setup& setup) {
    gearing::Setup core;
    core.chainrings = Teeth(setup.chainrings);
    core.cassette = Teeth(setup.cassette);
    switch (setup.wheel.given) {
    case drivetrain::WheelGiven::Tyre:
        core.wheel = gearing::Wheel::FromTyre(setup.wheel.tyre.toStdString());
        break;
    case drivetrain::WheelGiven::Diameter:
        core.wheel = gearing::Wheel::FromDiameter(setup.wheel.millimetres);
        break;
    case drivetrain::WheelGiven::Circumference:
        core.wheel = gearing::Wheel::FromCircumference(setup.wheel.millimetres);
        break;
    }
    core.crankTenthsMm = setup.crankTenthsMm;
    core.cadence = setup.cadence;
    core.cadenceBand = {setup.cadenceBand.min, setup.cadenceBand.max};
    core.name = setup.name.toStdString();
    return core;
}

std::optional<WordedFault> FindWordedFault(const drivetrain::Setup& setup) {
    const auto sound = gearing::FindSetupFault(CoreSetup(setup));
    if (sound) {
        return std::nullopt;
    }
    return WordedFault{WindowField(sound.error().field), FaultText::Setup(sound.error())};
}

drivetrain::Setup WindowSetup(const gearing::Setup& setup) {
    drivetrain::Setup shown;
    shown.chainrings = Teeth(setup.chainrings);
    shown.cassette = Teeth(setup.cassette);
    switch (setup.wheel.given) {
    case gearing::WheelGiven::Tyre:
        shown.wheel = drivetrain::Wheel::FromTyre(QString::fromStdString(setup.wheel.tyre));
        break;
    case gearing::WheelGiven::Diameter:
        shown.wheel = drivetrain::Wheel::FromDiameter(setup.wheel.millimetres);
        break;
    case gearing::WheelGiven::Circumference:
        shown.wheel = drivetrain::Wheel::FromCircumference(setup.wheel.millimetres);
        break;
    }
    shown.crankTenthsMm = setup.crankTenthsMm;
    shown.cadence = setup.cadence;
    shown.cadenceBand = {setup.cadenceBand.min, setup.cadenceBand.max};
    shown.name = QString::fromStdString(setup.name);
    return shown;
}

calc::Result<drivetrain::Setup, QString> ReadSetupFile(const std::string& path) {
    const auto bytes = fileio::ReadWholeFile(path, gearing::kMaxSetupFileBytes);
    if (!bytes) {
        return calc::Failure{FileFaultText::Of(FileAction::Read, path, bytes.error())};
    }
    const auto read = gearing::ReadSetup(*bytes);
    if (!read) {
        return calc::Failure{QStringLiteral("%1 : %2").arg(FileFaultText::Shown(path),
                                                           FaultText::SetupFile(read.error()))};
    }
    return WindowSetup(*read);
}

} // namespace table
