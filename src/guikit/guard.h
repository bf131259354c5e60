// SPDX-FileCopyrightText: 2026 Enteros developers
// SPDX-License-Identifier: GPL-3.0-or-later
// No exception may cross Qt's event loop: every handler runs under a guard that shows an
// escaping error in the error box, and the program goes on. Bind is the one way the windows
// connect a signal to a handler, so no handler can be left unguarded.
#pragma once

#include <QObject>

#include <exception>
#include <type_traits>
#include <utility>

#include "util/notices.h"

namespace guikit {

template <class F>
void RunGuarded(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        util::ReportError(e.what());
    }
}

// A slot that runs obj->method(args...) under the guard.
template <class T, class... Args>
auto Guarded(T* obj, void (T::*method)(Args...)) {
    return [obj, method](Args... args) { RunGuarded([&] { (obj->*method)(args...); }); };
}

// A slot that runs a lambda under the guard. It takes exactly the lambda's parameters, so that
// Qt hands it only those (never a signal's private tag).
template <class F, class R, class C, class... Args>
auto GuardedCall(F f, R (C::*)(Args...) const) {
    return [f](Args... args) { RunGuarded([&] { f(args...); }); };
}
template <class F, class R, class C, class... Args>
auto GuardedCall(F f, R (C::*)(Args...)) {
    return [f](Args... args) mutable { RunGuarded([&] { f(args...); }); };
}
template <class F>
requires(!std::is_member_function_pointer_v<F>) auto Guarded(F f) { return GuardedCall(std::move(f), &F::operator()); }

// Connects the sender's signal to a handler of the receiver (a method or a callable), always
// through the guard. The connection ends with either object.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection Bind(Sender* sender, Signal signal, Receiver* receiver, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return QObject::connect(sender, signal, receiver, Guarded(receiver, handler));
    else
        return QObject::connect(sender, signal, receiver, Guarded(std::move(handler)));
}

// Ends a window's part in the program's events; the first thing its destructor does. Every
// connection to the window from itself or from an object inside it ends, and so do its event
// filters on them: QWidget's destructor closes the window, and what that sets off (an editor
// handing its text over as it loses the focus, a list emptied) must run nothing of a window whose
// members are going.
inline void Unbind(QObject* window) {
    QObject::disconnect(window, nullptr, window, nullptr);
    for (QObject* inside : window->findChildren<QObject*>()) {
        QObject::disconnect(inside, nullptr, window, nullptr);
        inside->removeEventFilter(window);
    }
}

}  // namespace guikit
