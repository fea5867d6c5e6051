// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/application.h"

#include "controls/abort.h"
#include "controls/error_box.h"
#include "controls/form.h"
#include "controls/guarded.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMessageBox>
#include <algorithm>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>

TApplication* Application = nullptr;

namespace {

constexpr qsizetype kMaxTitleLength = 255;

// The program's one mouse mode is a held spinner arrow that keeps stepping;
// an error box must not leave it repeating behind the box.
void CancelMouseMode() {
    if (QWidget* grabber = QWidget::mouseGrabber()) {
        grabber->releaseMouse();
    }
    const auto widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isDown()) {
            button->setDown(false);
        }
    }
}

std::string ClassName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
    title_ = TitleFromFileName(applicationFilePath());
}

TApplication::~TApplication() {
    while (!forms_.empty()) {
        delete forms_.back(); // the form's destructor takes it off the list
    }
    Application = nullptr;
}

QString TApplication::TitleFromFileName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    if (const qsizetype stop = name.indexOf(u'.'); stop >= 0) {
        name.truncate(stop);
    }
    const qsizetype first = !name.isEmpty() && name.front().isHighSurrogate() ? 2 : 1;
    return (name.left(first) + name.mid(first).toLower()).left(kMaxTitleLength);
}

void TApplication::AdoptForm(TForm* form) {
    forms_.push_back(form);
    if (mainForm_ == nullptr) {
        mainForm_ = form;
    }
}

void TApplication::FormDestroyed(TForm* form) {
    std::erase(forms_, form);
    if (mainForm_ == form) {
        mainForm_ = nullptr;
    }
}

void TApplication::ShowMainForm() {
    if (mainForm_ == nullptr) {
        return;
    }
    mainForm_->show();
    mainForm_->activateWindow();
    // Without a window manager a shown window is never activated, and with one
    // the first paint comes before the activation. The first activation is
    // therefore made here, at once: the presets and the results are in place
    // before anything is painted. The platform's own activation, when it
    // comes, finds the window active already.
    QApplication::setActiveWindow(mainForm_);
}

int TApplication::Run() {
    ShowMainForm();
    return exec();
}

void TApplication::HandleException(std::exception_ptr error) {
    CancelMouseMode();
    std::string message;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "Exception inconnue";
    }
    // Shown outside the handler: the box runs its own message loop.
    ShowErrorBox(ErrorBoxText(message), title_);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

void ShowGuardedError(std::exception_ptr error) noexcept {
    if (Application != nullptr) {
        Application->HandleException(error);
    }
}

void TApplication::ShowFatalError(std::exception_ptr error) {
    std::string className = "Exception";
    std::string message;
    const void* address = nullptr;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        className = ClassName(typeid(e));
        message = e.what();
        address = &e;
    } catch (...) {
    }
    QString text = QStringLiteral("Exception %1 dans le module %2 à %3.\n")
                       .arg(QString::fromStdString(className),
                            QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
                            QStringLiteral("%1")
                                .arg(reinterpret_cast<quintptr>(address), QT_POINTER_SIZE * 2, 16,
                                     QLatin1Char('0'))
                                .toUpper());
    text += message.empty() || message.back() == '.' ? QString::fromStdString(message)
                                                     : QString::fromStdString(message + ".");
    QMessageBox::critical(nullptr, QStringLiteral("Erreur de l'application"), text);
}
