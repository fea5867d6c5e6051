// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <new>
#include <vector>

class TForm;

// The application object: its title, its main window, the run step, and the
// error display that every event's processing is guarded by.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Step 1 of the main sequence; nothing to do in this program.
    void Initialize() {}

    // Step 2: allocates the window, stores it in `reference` before it is
    // constructed (so that anything reached during construction finds it),
    // and resets `reference` when construction fails. The application owns
    // every window it creates; the first one is the main window.
    template <class Form> void CreateForm(Form*& reference);

    // Step 3: shows and activates the main window, then runs the message loop
    // until the main window is closed.
    int Run();

    // The first part of Run: the main window is on screen, activated, its
    // activation handler has run and its first control has the focus.
    void ShowMainForm();

    TForm* MainForm() const { return mainForm_; }
    void FormDestroyed(TForm* form);

    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // The title derived from an executable's path: the file name cut at its
    // first full stop, the first character as it stands and every other one
    // in lower case ("CALC.EXE" gives "Calc", "developpements" stays as it is).
    static QString TitleFromFileName(const QString& path);

    // The error display: cancels any mouse mode, drops EAbort, shows every
    // other error in the error box under the title. The application goes on.
    void HandleException(std::exception_ptr error);

    // An error before the message loop runs: shown in its own box; the caller
    // then ends the process with exit code 1.
    static void ShowFatalError(std::exception_ptr error);

    // Guards the processing of every event, a last line behind the guards of
    // the controls (Guarded, controls/guarded.h), which catch before Qt's own code is left.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void AdoptForm(TForm* form);

    QString title_;
    std::vector<TForm*> forms_; // owned
    TForm* mainForm_ = nullptr;
};

extern TApplication* Application;

template <class Form> void TApplication::CreateForm(Form*& reference) {
    void* memory = ::operator new(sizeof(Form));
    reference = static_cast<Form*>(memory);
    try {
        new (memory) Form();
    } catch (...) {
        reference = nullptr;
        ::operator delete(memory);
        throw;
    }
    AdoptForm(reference);
}
