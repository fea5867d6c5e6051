#pragma once

#include "drivetrain/setup.h"

#include <QString>
#include <QWidget>
#include <variant>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace table {

// The inputs of a setup: chainrings and cassette as tooth lists with presets,
// the wheel by tyre marking, diameter or circumference, crank length, cadence
// and cadence band, and a name. It shows a setup and reads one back; it
// checks nothing itself and tells when a field has been changed.
class SetupForm : public QWidget {
    Q_OBJECT

public:
    explicit SetupForm(QWidget* parent = nullptr);

    // Shows the setup in every field, without telling of a change.
    void Show(const drivetrain::Setup& setup);

    // The setup the fields describe, or the French message for the first field
    // that does not describe one.
    std::variant<drivetrain::Setup, QString> Read() const;

Q_SIGNALS:
    // A field took a new value: typed and confirmed, stepped or picked.
    void Edited();

private:
    void PickChainset(int index);
    void PickCassette(int index);
    void PickTyre(int index);
    void ShowWheelGiven(drivetrain::WheelGiven given);
    void Edit();

    QLineEdit* name_;
    QLineEdit* chainrings_;
    QComboBox* chainsets_;
    QLineEdit* cassette_;
    QComboBox* cassettes_;
    QComboBox* wheelGiven_;
    QLineEdit* tyre_;
    QComboBox* tyres_;
    QSpinBox* diameter_;
    QSpinBox* circumference_;
    QDoubleSpinBox* crank_;
    QSpinBox* cadence_;
    QSpinBox* bandMin_;
    QSpinBox* bandMax_;
};

} // namespace table
