#pragma once
// Real mouse input for widget tests: a click goes to whatever widget of the
// window lies under the point, found as the window system finds it, not to the
// control the test means to hit.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <string>

// A left click at point p of widget w, sent to the widget of w's window that
// lies under that point; returns that widget (nullptr when there is none).
inline QWidget* echterKlick(QWidget* w, QPoint p)
{
    QWidget* fenster = w->window();
    const QPoint imFenster = w->mapTo(fenster, p);
    EXPECT_TRUE(fenster->rect().contains(imFenster));
    QWidget* darunter = fenster->childAt(imFenster);
    if (!darunter)
        return nullptr;
    QTest::mouseClick(darunter, Qt::LeftButton, {}, darunter->mapFrom(fenster, imFenster));
    return darunter;
}

// Whether the widget found under a point is the control's widget or a part of it.
inline bool teilVon(const QWidget* darunter, const QWidget* control)
{
    return darunter && (darunter == control || control->isAncestorOf(darunter));
}

inline std::string widgetName(const QWidget* w)
{
    return w ? w->objectName().toStdString() + " (" + w->metaObject()->className() + ")" : "nichts";
}
