#include "table/card/card_content.h"

#include <QLocale>
#include <algorithm>
#include <cstdint>

namespace table {
namespace {

// A figure of the core, "." decimals, with the language's decimal point.
QString Figure(const std::string& figure) {
    return QString::fromStdString(figure).replace(u'.', QLocale().decimalPoint());
}

QString Millimetres(int mm) {
    return QLocale().toString(mm) + QStringLiteral(" mm");
}

} // namespace

std::vector<std::size_t> GearsInDevelopmentOrder(const gearing::GearTable& gears) {
    std::vector<std::size_t> order(gears.cells.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // a/b < c/d ⇔ a·d < c·b, for positive teeth; the products fit easily.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const gearing::GearCell& x = gears.cells[a];
        const gearing::GearCell& y = gears.cells[b];
        return std::int64_t{x.chainring} * y.cog < std::int64_t{y.chainring} * x.cog;
    });
    return order;
}

QString CardText::Wheel(const gearing::Wheel& wheel, const gearing::WheelSize& size) {
    const QString circumference = Millimetres(size.circumferenceMm);
    switch (wheel.given) {
    case gearing::WheelGiven::Tyre:
        return tr("Roue %1, %2").arg(QString::fromStdString(wheel.tyre), circumference);
    case gearing::WheelGiven::Diameter:
        return tr("Roue de %1 de diamètre, %2").arg(Millimetres(size.diameterMm), circumference);
    case gearing::WheelGiven::Circumference:
        break;
    }
    return tr("Roue de %1 de circonférence").arg(circumference);
}

QString CardText::NotMade(const QString& shown) {
    return tr("Impossible de composer la carte de %1.").arg(shown);
}

CardContent CardText::Of(const gearing::Setup& setup, const gearing::GearTable& gears,
                         const QString& untitled) {
    CardContent card;
    card.title = setup.name.empty() ? untitled : QString::fromStdString(setup.name);
    card.setupInfo = {Wheel(setup.wheel, gears.wheel),
                      tr("Vitesses à %1 tr/min").arg(QLocale().toString(setup.cadence))};
    card.headings = {QString(), tr("Plat."), tr("Pign."), tr("Dév. m"), tr("km/h")};
    const QString sign(kCrossChainedSign);
    for (const std::size_t index : GearsInDevelopmentOrder(gears)) {
        const gearing::GearCell& cell = gears.cells[index];
        card.rows.append(
            CardRow{cell.crossChained,
                    {cell.crossChained ? sign : QString(), QLocale().toString(cell.chainring),
                     QLocale().toString(cell.cog), Figure(cell.development), Figure(cell.speed)}});
    }
    card.signNote = tr("%1 chaîne croisée : à éviter").arg(sign);
    return card;
}

} // namespace table
