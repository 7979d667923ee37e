#pragma once

// The user's click on a window's button, for the tests that drive real
// windows. Header only: for the targets that link Qt Test.
#include <QCoreApplication>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <stdexcept>
#include <string>

namespace zepa::test {

// Clicks the button of `finestra` named `pulsante`, then deletes at once what
// the click closed, as the event loop would, so that the test finds a closed
// window gone. A missing window or button throws: the test fails there
// instead of on a null pointer later.
inline void Premi(const QWidget* finestra, const char* pulsante) {
    QPushButton* b = finestra ? finestra->findChild<QPushButton*>(QString::fromLatin1(pulsante)) : nullptr;
    if (!b) throw std::logic_error(std::string("pulsante assente: ") + pulsante);
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zepa::test
