#pragma once

#include <QList>
#include <QString>
#include <iterator>
#include <optional>

namespace drivetrain {

// How the rider gave the wheel's size.
enum class WheelGiven { Tyre, Diameter, Circumference };

struct Wheel {
    WheelGiven given = WheelGiven::Tyre;
    QString tyre = QStringLiteral("25-622"); // the marking, when given as a tyre
    int millimetres = 0;                     // the diameter or the circumference otherwise

    static Wheel FromTyre(const QString& marking) { return {WheelGiven::Tyre, marking, 0}; }
    static Wheel FromDiameter(int mm) { return {WheelGiven::Diameter, {}, mm}; }
    static Wheel FromCircumference(int mm) { return {WheelGiven::Circumference, {}, mm}; }
    bool operator==(const Wheel&) const = default;
};

struct CadenceBand {
    int min = 80;
    int max = 100;
    bool operator==(const CadenceBand&) const = default;
};

// A road bike's drivetrain, the setup a new document starts from. (Built from
// arrays: GCC warns falsely on lists initialised in place here.)
inline constexpr int kDefaultChainrings[] = {50, 34};
inline constexpr int kDefaultCassette[] = {11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28};

// A whole drivetrain. Chainrings keep the order they were given in; the
// cassette may come in any order and is shown increasing (InIncreasingOrder).
struct Setup {
    QList<int> chainrings =
        QList<int>(std::begin(kDefaultChainrings), std::end(kDefaultChainrings));
    QList<int> cassette = QList<int>(std::begin(kDefaultCassette), std::end(kDefaultCassette));
    Wheel wheel;
    int crankTenthsMm = 1725; // 172.5 mm
    int cadence = 90;         // crank revolutions per minute
    CadenceBand cadenceBand;
    QString name; // optional

    bool operator==(const Setup&) const = default;
};

struct Range {
    int min;
    int max;
    bool Contains(int value) const { return value >= min && value <= max; }
};

// The accepted values, the calculator's where it has them.
inline constexpr Range kChainringCount{1, 3};
inline constexpr Range kChainringTeeth{5, 70};
inline constexpr Range kCogCount{1, 14};
inline constexpr Range kCogTeeth{5, 60};
inline constexpr Range kDiameterMm{100, 1000};
inline constexpr Range kCircumferenceMm{314, 3142};
inline constexpr Range kCrankTenthsMm{1000, 2500};
inline constexpr Range kCadence{10, 200};

// The fields a message can name.
enum class Field {
    Chainrings,
    Cassette,
    Tyre,
    Diameter,
    Circumference,
    CrankLength,
    Cadence,
    CadenceBand
};

// What is wrong with a setup: the field and a French message that names it,
// the value and the accepted range.
struct SetupFault {
    Field field;
    QString message;
};

// The first fault of the setup, or nothing when it is sound.
std::optional<SetupFault> FindSetupFault(const Setup& setup);

// The French message for a value outside its field's range, the value
// written as given: «Plateaux : 80 dents est hors de la plage de 5 à 70 dents.»
QString OutOfRangeMessage(Field field, const QString& value);

// The wheel's size in mm: D and C = DiameterToCircumference(D) for a tyre
// (D = bead seat + 2 × width) or a diameter, C and D =
// CircumferenceToDiameter(C) for a circumference.
struct WheelSize {
    int diameterMm;
    int circumferenceMm;
    bool operator==(const WheelSize&) const = default;
};

// The wheel's size, or the French message that says why it has none.
struct ResolvedWheel {
    std::optional<WheelSize> size;
    QString error;
};
ResolvedWheel ResolveWheel(const Wheel& wheel);

QList<int> InIncreasingOrder(QList<int> cogs);

// A crank length in tenths of a millimetre as French text: «172,5 mm».
QString CrankLengthText(int tenthsMm);

} // namespace drivetrain
