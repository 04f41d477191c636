#include "platform/PlainText.h"

#include <QEvent>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace {

// Shows a tooltip that Qt would take for markup as the escaped text, blanks kept; every other
// tooltip takes Qt's own way.
class LiteralToolTips : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QString tip = widget->toolTip();
        if (!Qt::mightBeRichText(tip)) return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), LiteralToolTipText(tip), widget, {},
                           widget->toolTipDuration());
        return true;
    }
};

}  // namespace

QString LiteralToolTipText(const QString& tip) {
    return Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip, Qt::WhiteSpacePre) : tip;
}

void ShowToolTipsLiterally(QWidget* window) {
    auto* filter = new LiteralToolTips(window);
    window->installEventFilter(filter);
    for (QWidget* control : window->findChildren<QWidget*>()) control->installEventFilter(filter);
}
