// Ends a window program once its window has painted for the first time: start-up as a user
// sees it, timed as a whole process.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace velmaro::bench {

// Quits the event loop after the first paint of a widget of `window`.
class TQuitAfterFirstPaint : public QObject {
  public:
    explicit TQuitAfterFirstPaint(QWidget& window) : FWindow(window) { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(target);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &FWindow) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QWidget& FWindow;
};

}  // namespace velmaro::bench
