// The QML face of one core interface element: its properties and a change signal for each.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include "platform/element.h"

namespace sapper::shell {

class ElementProxy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Elements come from Core.element")
    Q_PROPERTY(QString path READ path CONSTANT)
    // Drawn: shown, or woken for a moment behind the launch cover.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    // Shown for real: what decides whether a screen is made.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(qreal alpha READ alpha NOTIFY alphaChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    Q_PROPERTY(QPointF scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(qreal rotation READ rotation NOTIFY rotationChanged)
    Q_PROPERTY(QPointF position READ position NOTIFY positionChanged)
    Q_PROPERTY(QSizeF size READ size NOTIFY sizeChanged)
    Q_PROPERTY(QString sprite READ sprite NOTIFY spriteChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString font READ font NOTIFY fontChanged)
    Q_PROPERTY(qreal fontSize READ fontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(qreal fill READ fill NOTIFY fillChanged)
    Q_PROPERTY(bool interactable READ interactable NOTIFY interactableChanged)
    Q_PROPERTY(int order READ order NOTIFY orderChanged)

  public:
    ElementProxy(QString path, const ui::ElementState& state, QObject* parent);

    // Takes the element's new state and signals each property that changed. Texts are copied
    // into the strings already held, so a steady stream of changes allocates nothing.
    void Apply(const ui::ElementState& state);

    QString path() const { return path_; }
    bool active() const { return state_.active || state_.awake; }
    bool shown() const { return state_.active; }
    qreal alpha() const { return state_.alpha; }
    QColor color() const;
    QPointF scale() const { return {state_.scale.x, state_.scale.y}; }
    qreal rotation() const { return state_.rotation; }
    QPointF position() const { return {state_.position.x, state_.position.y}; }
    QSizeF size() const { return {state_.size.x, state_.size.y}; }
    QString sprite() const { return QString::fromStdString(state_.sprite); }
    QString text() const { return QString::fromStdString(state_.text); }
    QString font() const { return QString::fromStdString(state_.font); }
    qreal fontSize() const { return state_.fontSize; }
    qreal fill() const { return state_.fill; }
    bool interactable() const { return state_.interactable; }
    int order() const { return state_.order; }

  signals:
    void activeChanged();
    void shownChanged();
    void alphaChanged();
    void colorChanged();
    void scaleChanged();
    void rotationChanged();
    void positionChanged();
    void sizeChanged();
    void spriteChanged();
    void textChanged();
    void fontChanged();
    void fontSizeChanged();
    void fillChanged();
    void interactableChanged();
    void orderChanged();

  private:
    QString path_;
    ui::ElementState state_;
};

}  // namespace sapper::shell
