// The QML face of core's palette: one colour property per slot screens use, all signalled
// together when a theme replaces the palette.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QList>
#include <QObject>

#include "presentation/palette.h"
#include "shell/qt_colour.h"

namespace sapper::shell {

// Writes a getter whose name is also the name of the field it reads in the palette's colours, so a
// slot must be spelled the same in core, here and in its Q_PROPERTY. The colour is converted on
// each read and not kept, so a read after a palette change gets the new value.
#define SAPPER_PALETTE_SLOT(name)                 \
    QColor name() const {                         \
        return ToQColor(palette_.colours().name); \
    }

// A new slot needs both a Q_PROPERTY line and a SAPPER_PALETTE_SLOT line. The properties share
// changed() as their notifier, so one emit makes QML bindings on them read again. QML can name the
// type but not create one.
class PaletteProxy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The palette comes from Core.palette")
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QColor backdrop READ backdrop NOTIFY changed)
    Q_PROPERTY(QColor face READ face NOTIFY changed)
    Q_PROPERTY(QColor faceLit READ faceLit NOTIFY changed)
    Q_PROPERTY(QColor faceShade READ faceShade NOTIFY changed)
    Q_PROPERTY(QColor chosenFace READ chosenFace NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink NOTIFY changed)
    Q_PROPERTY(QColor inkSoft READ inkSoft NOTIFY changed)
    Q_PROPERTY(QColor inkTab READ inkTab NOTIFY changed)
    Q_PROPERTY(QColor inkChosen READ inkChosen NOTIFY changed)
    Q_PROPERTY(QColor inkDanger READ inkDanger NOTIFY changed)
    Q_PROPERTY(QColor inkLight READ inkLight NOTIFY changed)
    Q_PROPERTY(QColor titleStart READ titleStart NOTIFY changed)
    Q_PROPERTY(QColor titleEnd READ titleEnd NOTIFY changed)
    Q_PROPERTY(QColor dim READ dim NOTIFY changed)
    Q_PROPERTY(QColor panel READ panel NOTIFY changed)
    Q_PROPERTY(QColor panelInk READ panelInk NOTIFY changed)
    Q_PROPERTY(QColor gold READ gold NOTIFY changed)
    Q_PROPERTY(QColor coinTrail READ coinTrail NOTIFY changed)
    Q_PROPERTY(QColor toast READ toast NOTIFY changed)
    Q_PROPERTY(QColor badge READ badge NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor alert READ alert NOTIFY changed)
    Q_PROPERTY(QColor flagModeRing READ flagModeRing NOTIFY changed)
    Q_PROPERTY(QColor counterFace READ counterFace NOTIFY changed)
    Q_PROPERTY(QColor counterInk READ counterInk NOTIFY changed)
    Q_PROPERTY(QColor clear READ clear NOTIFY changed)
    Q_PROPERTY(QList<QColor> confetti READ confetti NOTIFY changed)

  public:
    // The palette is held by reference and must outlive the proxy. Its current revision counts as
    // already shown, so the first Sync() signals only if the palette changed after construction.
    PaletteProxy(const Palette& palette, QObject* parent);

    // After each frame: signals once if the palette was replaced since the last call.
    void Sync();

    // Read straight from the palette, so between a change and the next Sync() it can differ from
    // shown_.
    int revision() const { return palette_.revision(); }
    // confetti has no line here because it is a list: its getter is written out and converts
    // colour by colour.
    SAPPER_PALETTE_SLOT(backdrop)
    SAPPER_PALETTE_SLOT(face)
    SAPPER_PALETTE_SLOT(faceLit)
    SAPPER_PALETTE_SLOT(faceShade)
    SAPPER_PALETTE_SLOT(chosenFace)
    SAPPER_PALETTE_SLOT(ink)
    SAPPER_PALETTE_SLOT(inkSoft)
    SAPPER_PALETTE_SLOT(inkTab)
    SAPPER_PALETTE_SLOT(inkChosen)
    SAPPER_PALETTE_SLOT(inkDanger)
    SAPPER_PALETTE_SLOT(inkLight)
    SAPPER_PALETTE_SLOT(titleStart)
    SAPPER_PALETTE_SLOT(titleEnd)
    SAPPER_PALETTE_SLOT(dim)
    SAPPER_PALETTE_SLOT(panel)
    SAPPER_PALETTE_SLOT(panelInk)
    SAPPER_PALETTE_SLOT(gold)
    SAPPER_PALETTE_SLOT(coinTrail)
    SAPPER_PALETTE_SLOT(toast)
    SAPPER_PALETTE_SLOT(badge)
    SAPPER_PALETTE_SLOT(accent)
    SAPPER_PALETTE_SLOT(alert)
    SAPPER_PALETTE_SLOT(flagModeRing)
    SAPPER_PALETTE_SLOT(counterFace)
    SAPPER_PALETTE_SLOT(counterInk)
    SAPPER_PALETTE_SLOT(clear)
    QList<QColor> confetti() const;

  signals:
    // Sync() updates shown_ before emitting, so a handler that calls Sync() again gets no second
    // signal for the same revision.
    void changed();

  private:
    const Palette& palette_;
    // The revision last signalled. If it is 3 and the palette moves to 5 between two calls of
    // Sync(), one signal goes out and this becomes 5.
    int shown_;
};

#undef SAPPER_PALETTE_SLOT

}  // namespace sapper::shell
