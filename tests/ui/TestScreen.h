/*
 * Provides a plain screen for tests that records what happens to it. Life cycle calls go, under
 * the screen's name, into a journal that several screens can share, which makes their relative
 * order visible. Typed letters and digits are gathered in a string of the screen's own.
 */
#pragma once

#include <string>
#include <vector>

#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/kit/Button.h"
#include "ui/kit/Font.h"
#include "ui/kit/ViewController.h"

namespace penvale::test {

using Journal = std::vector<std::string>;

/// A white screen that notes its life cycle in a journal, if it has one, and counts what it is sent.
class TestScreen : public ViewController {
public:
    // The journal is not owned and must outlive the screen; without one, nothing is noted.
    explicit TestScreen(std::string name = {}, Journal* journal = nullptr) : name_(std::move(name)), journal_(journal) {
        setBackgroundColor(Qt::white);
        setTitle(name_);
        makeLayout<QVBoxLayout>(this);
    }

    // The layout hands the button to the screen, so the returned reference is valid as long as the
    // screen lives.
    Button& addButton(std::string_view title, std::function<void()> action) {
        auto* button = new TextButton(title, systemFont(16), Qt::black);
        button->setAction(std::move(action));
        layout()->addWidget(button);
        return *button;
    }

    std::string typed;

protected:
    void viewDidLoad() override { note("loaded"); }
    void viewWillAppear(bool) override { note("will appear"); }
    void viewDidAppear(bool) override { note("appeared"); }
    void viewWillDisappear(bool) override { note("will disappear"); }
    void viewDidDisappear(bool) override { note("disappeared"); }

    void keyPressEvent(QKeyEvent* event) override {
        // Keys such as Escape or Backspace carry no letter or digit and are left out. Ignoring the
        // event passes it on to the parent widget, so keys still work for the containers around.
        if (event->text().size() == 1 && event->text()[0].isLetterOrNumber()) typed += event->text().toStdString();
        event->ignore();
    }

private:
    void note(const std::string& what) {
        if (journal_) journal_->push_back(name_ + " " + what);
    }

    std::string name_;
    Journal* journal_;
};

}  // namespace penvale::test
