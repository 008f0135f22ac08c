// Themes in the window: a switch mid-game repaints the board's tiles, the top bar and the panels
// at once, without touching the game, in each of the eight themes.
#include "presentation/themer_manager.h"
#include "shell_fixture.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

namespace sapper::shell {
namespace {

// Switches themes while a board is on screen and compares pixels of the rendered window with the
// palette the core reports. Q turns a core colour into a Qt one, and Near then accepts a
// difference of up to three steps in each channel. The tests first make themes owned, through the
// preferences or a purchase, then switch and let frames run before they read pixels or elements,
// as the window needs those frames to repaint. A game in play, a lost board and the themes page
// are covered in turn.
bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

// Takes channels as fractions from 0 to 1. Alpha is dropped and the result is opaque, which suits
// Near, as it does not compare alpha either.
QColor Q(const Color& c) {
    return QColor::fromRgbF(c.r, c.g, c.b);
}

TEST_F(ShellTest, ASwitchMidGameRepaintsTheBoardAndTheBarsInEachTheme) {
    PreferencesStore& prefs = app_->scene().prefs();
    // Each theme is marked as owned, so that no switch below is turned down for lack of it.
    for (std::string_view name : kThemeNames) prefs.SetInt("themes" + std::string(name), 1);
    EnterGame();
    Core().invoke(QStringLiteral("DialogManager.NewGame"));
    Frames(15);  // the dialog takes touches once it has opened
    Core().invoke(QStringLiteral("DialogManager.NewGameSelector"), QStringLiteral("expert"));
    Core().invoke(QStringLiteral("DialogManager.PlayNewGameButton"));
    Frames(150);
    // An expert board opens zoomed in at its top left corner.
    Click(4, 5);
    Frames(60);
    // A few flags next to what the first tap opened, so every kind of face shows.
    Board& board = *app_->scene().Instance<Board>();
    // The viewport in scene coordinates. The zoomed board reaches past it, so tiles to flag or
    // sample are taken only where their centre lies inside.
    const QRectF shown =
        Item("board/viewport")->mapRectToScene(Item("board/viewport")->boundingRect());
    const float step = board.tileSize + board.SPACE;
    // Rows run along x and columns along y: row 2, column 0 has its centre at 2 * step + tileSize
    // / 2 across and tileSize / 2 down. Mapping to the scene takes in the board's present zoom and
    // position, so the centre is worked out anew at each use.
    const auto centre = [&](const Tile& tile) {
        return BoardView()->mapToScene(
            QPointF(tile.row * step + board.tileSize / 2, tile.col * step + board.tileSize / 2));
    };
    int flags = 0;
    for (Tile* tile : board.tiles) {
        if (flags == 6 || !tile->isMine || !shown.contains(centre(*tile))) continue;
        bool nextToOpen = false;
        // The tile itself is scanned too and adds nothing, as a mine in a running game is still
        // covered. OnBoard is asked first, so a tile in row 0 never looks up row -1.
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const int r = tile->row + dr;
                const int c = tile->col + dc;
                nextToOpen |= board.OnBoard(r, c) && board.TileAt(r, c).isVisited;
            }
        }
        if (!nextToOpen) continue;
        Click(tile->row, tile->col, Qt::RightButton);
        Frames(15);
        ++flags;
    }
    // The faces in board order as one string, such as "0,3,0,". Taken after the last flag, it must
    // read the same after each switch.
    const auto played = [&] {
        std::string faces;
        for (const Tile* tile : board.tiles) faces += std::to_string(tile->imageIndex) + ",";
        return faces;
    };
    const std::string before = played();
    // An open tile with no mines around has no digit, so the pixel at its centre is the plain open
    // colour.
    const auto openTile = std::find_if(board.tiles.begin(), board.tiles.end(), [&](const Tile* t) {
        return t->isVisited && t->adjacentMine == 0 && shown.contains(centre(*t));
    });
    // Both stop the test: the iterator is dereferenced below, and without a flag the faces
    // compared would lack a flagged one.
    ASSERT_NE(openTile, board.tiles.end()) << board.boardWidth << "x" << board.boardHeight;
    ASSERT_GT(flags, 0);
    const Tile* open = *openTile;

    ThemerManager& themer = *app_->scene().Instance<ThemerManager>();
    // The engine owns the provider, so this pointer is only borrowed. The cast relies on the
    // provider registered as "sprite" being a QQuickImageProvider.
    auto* sprites = static_cast<QQuickImageProvider*>(
        qmlEngine(BoardView())->imageProvider(QStringLiteral("sprite")));
    // Starts as a null image, so the first theme passes the comparison without a special case.
    // Each icon is compared with the one just before it, not with all of them.
    QImage lastIcon;
    for (std::string_view name : kThemeNames) {
        SCOPED_TRACE(std::string(name));
        ASSERT_TRUE(Core().invoke(QStringLiteral("ThemerManager.SettingsTheme"),
                                  QString::fromLatin1(name.data(), name.size())));
        Frames(2);
        const QImage image = ScreenshotBothHeights(QStringLiteral("theme_") +
                                                   QString::fromLatin1(name.data(), name.size()));
        EXPECT_EQ(played(), before);
        EXPECT_EQ(prefs.GetString("SelectedTheme"), name);
        const PaletteColours& palette = app_->scene().palette().colours();
        const QPoint tile = centre(*open).toPoint();
        EXPECT_TRUE(Near(image.pixelColor(tile), Q(palette.tileOpen)))
            << image.pixelColor(tile).name().toStdString();
        // A point five pixels in from the window's top left corner, where the screen's background
        // shows.
        EXPECT_TRUE(Near(image.pixelColor(5, 5), Q(themer.SelectedTheme[kScreenBackgroundColour])))
            << image.pixelColor(5, 5).name().toStdString();
        EXPECT_EQ(Core().element(QStringLiteral("game/topbar/mineText"))->font().toStdString(),
                  themer.Find(name)->counterFont);
        EXPECT_EQ(Core().element(QStringLiteral("game/button/back"))->sprite(),
                  QString::fromStdString(themer.SelectedThemeSprite[kHomeSprite]));
        // The theme's icon shows its own tiles.
        const QImage icon = sprites->requestImage(QString::fromStdString(themer.ThemeIcon.sprite()),
                                                  nullptr, QSize(128, 128));
        // In an icon of 128 by 128 this is the middle of the top left quarter, and full alpha
        // there means that a tile was drawn.
        EXPECT_EQ(icon.pixelColor(32, 32).alpha(), 255);
        EXPECT_NE(icon, lastIcon);
        lastIcon = icon;
    }
    ExpectNoWarnings();
}

TEST_F(ShellTest, ALostBoardShowsEachThemesMinesAfterASwitch) {
    PreferencesStore& prefs = app_->scene().prefs();
    for (std::string_view name : kThemeNames) prefs.SetInt("themes" + std::string(name), 1);
    EnterGame();
    HitAMine();
    Frames(120);
    Tap("dialog/loseStandard/4");
    Frames(60);
    const Board& board = *app_->scene().Instance<Board>();
    // Finds the first tile with the Red face, which is later held to the palette's tileHitMine
    // colour in each theme.
    const auto hit = std::find_if(board.tiles.begin(), board.tiles.end(), [](const Tile* t) {
        return t->imageIndex == static_cast<int>(MarkState::Red);
    });
    ASSERT_NE(hit, board.tiles.end());
    const float step = board.tileSize + board.SPACE;
    for (std::string_view name : kThemeNames) {
        SCOPED_TRACE(std::string(name));
        Core().invoke(QStringLiteral("ThemerManager.SettingsTheme"),
                      QString::fromLatin1(name.data(), name.size()));
        Frames(2);
        const QImage image =
            Screenshot(QStringLiteral("theme_") + QString::fromLatin1(name.data(), name.size()) +
                       QStringLiteral("_lost"));
        // Near the hit tile's top edge, clear of every look's grid line and of its mine.
        const QPoint corner = BoardView()
                                  ->mapToScene(QPointF((*hit)->row * step + board.tileSize * 0.3,
                                                       (*hit)->col * step + board.tileSize * 0.12))
                                  .toPoint();
        EXPECT_TRUE(
            Near(image.pixelColor(corner), Q(app_->scene().palette().colours().tileHitMine)))
            << image.pixelColor(corner).name().toStdString();
    }
}

TEST_F(ShellTest, TheThemesPageTicksTheThemeInUseAndLocksTheOnesNotOwned) {
    Frames(10);
    // The coins pay for Night, the one theme bought here, so Blue and Modern must still be locked.
    app_->scene().Instance<GameEconomy>()->SetCoins(2000);
    ASSERT_TRUE(Core().invoke(QStringLiteral("GameEconomy.PurchaseThemeNight")));
    ASSERT_TRUE(Core().invoke(QStringLiteral("GameUI.GoHomeToSettings")));
    ASSERT_TRUE(Core().invoke(QStringLiteral("GameUI.GoSettingsToThemes")));
    Frames(40);
    ASSERT_TRUE(Shows("toast/settings/themes"));
    Frames(2);
    EXPECT_TRUE(Shows("settings/themes/Classic/tick"));
    EXPECT_FALSE(Core().element(QStringLiteral("settings/themes/Night/lock"))->active());
    EXPECT_TRUE(Core().element(QStringLiteral("settings/themes/Blue/lock"))->active());
    EXPECT_TRUE(Core().element(QStringLiteral("settings/themes/Modern/lock"))->active());

    // A tap on a locked row must leave the preference alone. The same tap on Night then works,
    // which shows that the rows do take touches and that the lock made the difference.
    Tap("settings/themes/row/Blue");
    EXPECT_EQ(app_->scene().prefs().GetString("SelectedTheme"), "Classic");
    Tap("settings/themes/row/Night");
    EXPECT_EQ(app_->scene().prefs().GetString("SelectedTheme"), "Night");
    EXPECT_TRUE(Shows("settings/themes/Night/tick"));
    EXPECT_FALSE(Shows("settings/themes/Classic/tick"));
    Screenshot(QStringLiteral("themes_page"));
    Tap("settings/themes/row/Classic");
    Screenshot(QStringLiteral("themes_page_classic"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
