/*
 * Drops the user's input that piled up while the window was blocked. An application-wide event
 * filter stays installed for exactly one processEvents pass, so each pending input event and
 * window close is stopped while every other pending event is delivered as usual.
 */
#include "ui/Plattform/Eingaben.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace zenaro {

namespace {

// True for the event kinds treated as user input here; every other type, painting and timers
// included, goes on to its target.
bool IstBenutzereingabe(QEvent::Type art) {
    switch (art) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

// Swallows every input event on its way to any object of the application.
class TEingabenFilter final : public QObject {
public:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // Non-input goes to the base filter, which lets it through unchanged; returning true below
        // ends the delivery of input.
        if (!IstBenutzereingabe(ereignis->type())) return QObject::eventFilter(objekt, ereignis);
        // A refused close keeps the window open (the window system learns it too).
        if (ereignis->type() == QEvent::Close) ereignis->ignore();
        return true;
    }
};

}  // namespace

void EingabenVerwerfen() {
    QCoreApplication* anwendung = QCoreApplication::instance();
    if (anwendung == nullptr) return;
    TEingabenFilter filter;
    // Installed on the application object, the filter sees the events of every object before they
    // arrive; it is removed before the local filter goes out of scope.
    anwendung->installEventFilter(&filter);
    QCoreApplication::processEvents();
    anwendung->removeEventFilter(&filter);
}

}  // namespace zenaro
