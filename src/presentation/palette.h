// The colours every screen, tile face and painted picture is drawn with, one per named slot. A
// theme replaces the whole set at once; the revision tells every drawer to repaint.
#pragma once

#include <array>

#include "platform/geometry.h"

namespace sapper {

// How a theme shapes the tiles it paints, and which set of faces its smiley wears: colours alone
// would make every theme the classic one in another dye.
enum class TileShape { Bevel, Flat, Rounded, Pixel };
enum class SmileySet { Modern, Halloween, Retro };

struct PaletteColours {
    // Screens and dialogs.
    Color backdrop;    // behind the canvas
    Color face;        // a raised bevel's face
    Color faceLit;     // its lit edges
    Color faceShade;   // its shaded edges, a sunken frame's face
    Color chosenFace;  // the bevel of the chosen row or tab
    Color ink;         // text on a face
    Color inkSoft;     // secondary text on a face
    Color inkTab;      // a tab that is not chosen
    Color inkChosen;   // a chosen tab, a highlighted value on a face
    Color inkDanger;   // a destructive choice
    Color inkLight;    // text on a dark or coloured fill
    Color titleStart;  // a dialog title bar's gradient
    Color titleEnd;
    Color dim;           // the screen under a dialog, faded by the screen
    Color panel;         // dark strips and pills
    Color panelInk;      // captions on them
    Color gold;          // coin amounts and their borders
    Color coinTrail;     // where flying coins land
    Color toast;         // a passing message's fill
    Color badge;         // a booster's stock badge
    Color accent;        // a slider's filled part
    Color alert;         // too many flags
    Color flagModeRing;  // flag mode switched on
    Color counterFace;   // the digital counters
    Color counterInk;
    Color clear;  // nothing drawn
    std::array<Color, 6> confetti;

    // Tile faces.
    Color tileCover;
    Color tileCoverLight;
    Color tileCoverShadow;
    Color tileOpen;
    Color tileOpenLine;
    std::array<Color, 8> tileNumbers;  // 1 to 8
    Color tileFlag;
    Color tileMine;
    Color tileMineShine;
    Color tileHitMine;  // behind the mine that was hit
    Color tileHint;

    // Painted pictures.
    Color spriteInk;      // eyes, mouths, poles, pupils
    Color spritePaper;    // whites of eyes, shines, light rings
    Color spriteOutline;  // dark outlines of icons
    Color smileyRim;
    Color smileySkin;
    Color smileySadSkin;
    Color flag;
    Color go;    // play, tick, a rising bar
    Color stop;  // close
    Color blue;  // skip, iris, a bar
    Color coinRim;
    Color coinFace;
    Color coinRing;
    Color coinMark;
    Color bulbRim;
    Color bulbGlass;
    Color bulbBase;
    Color target;  // the bullseye's rings, a bar
    Color amber;   // a bar
    Color roof;
    Color wall;
    Color door;
    Color heartRim;
    Color heart;
    Color rays;  // the glow behind a win, at its centre

    TileShape tileShape = TileShape::Bevel;
    SmileySet smileys = SmileySet::Modern;

    bool operator==(const PaletteColours&) const = default;

    // The classic raised-grey look.
    static PaletteColours Classic();
};

class Palette {
  public:
    Palette();

    const PaletteColours& colours() const { return colours_; }
    // Moves whenever the colours are replaced, so drawers that cache pictures repaint them.
    int revision() const { return revision_; }

    // A theme switch: every slot at once.
    void Replace(const PaletteColours& colours);

  private:
    PaletteColours colours_;
    int revision_ = 0;
};

}  // namespace sapper
