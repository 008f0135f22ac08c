// Every screen in every language: each text shown fits its box and each of its characters has a
// glyph in the font it is drawn with; the home screen and the win dialog are saved per language.
#include <QFontMetricsF>
#include <QRawFont>
#include <limits>

#include "board/progress_record.h"
#include "economy/daily_bonus.h"
#include "kit/local_publisher_kit.h"
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

bool IsText(const QQuickItem* item) {
    for (const QMetaObject* meta = item->metaObject(); meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), "QQuickText") == 0) return true;
    }
    return false;
}

// The item and everything drawn under it, loaded screens included.
QList<const QQuickItem*> Tree(const QQuickItem* root) {
    QList<const QQuickItem*> items{root};
    for (qsizetype i = 0; i < items.size(); ++i) {
        for (const QQuickItem* child : items[i]->childItems()) items.append(child);
    }
    return items;
}

bool Seen(const QQuickItem* item) {
    if (!item->isVisible()) return false;
    for (; item; item = item->parentItem()) {
        if (item->opacity() <= 0.01) return false;
    }
    return true;
}

QString Name(const QQuickItem* item) {
    QStringList path;
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty()) path.prepend(item->objectName());
    }
    return path.join(QLatin1Char('>'));
}

// What is wrong with one shown text, or nothing.
QStringList Faults(const QQuickItem* text) {
    constexpr qreal kSlack = 1.0;
    const QString shown = text->property("text").toString();
    const QFont font = text->property("font").value<QFont>();
    QStringList faults;
    const bool shrinks = text->property("fontSizeMode").toInt() != 0;
    const bool wraps = text->property("wrapMode").toInt() != 0;
    // A text that shrinks or wraps to its box is measured as drawn, any other at its own size.
    const qreal width = shrinks ? text->property("contentWidth").toReal() : text->implicitWidth();
    const qreal height =
        shrinks || wraps ? text->property("contentHeight").toReal() : text->implicitHeight();
    if ((!wraps && width > text->width() + kSlack) || height > text->height() + kSlack) {
        faults << QStringLiteral("needs %1 x %2 in a box of %3 x %4")
                      .arg(width)
                      .arg(height)
                      .arg(text->width())
                      .arg(text->height());
    }
    if (text->property("truncated").toBool()) faults << QStringLiteral("is cut short");
    // Shrunk below this a caption is no longer comfortable to read on a phone.
    constexpr qreal kSmallestShrink = 0.6;
    const qreal fullWidth = QFontMetricsF(font).horizontalAdvance(shown);
    if (shrinks && fullWidth > 0 && text->width() / fullWidth < kSmallestShrink) {
        faults << QStringLiteral("shrinks to %1% of its size to fit")
                      .arg(qRound(100 * text->width() / fullWidth));
    }
    // The box itself must lie inside what holds it, where that has a size.
    const QQuickItem* holder = text->parentItem();
    if (holder && holder->width() > 0 && holder->height() > 0) {
        const QRectF box(text->position(), text->size());
        if (!QRectF(0, 0, holder->width(), holder->height())
                 .adjusted(-kSlack, -kSlack, kSlack, kSlack)
                 .contains(box)) {
            faults << QStringLiteral("runs out of its %1 x %2 holder")
                          .arg(holder->width())
                          .arg(holder->height());
        }
    }
    const QRawFont raw = QRawFont::fromFont(font);
    for (const char32_t c : shown.toUcs4()) {
        if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format) continue;
        if (!raw.supportsCharacter(c)) {
            faults << QStringLiteral("has no glyph for U+%1 in %2")
                          .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                          .arg(raw.familyName());
        }
    }
    return faults;
}

class LanguagesTest : public ShellTest, public ::testing::WithParamInterface<const char*> {
  protected:
    QString Code() const { return QString::fromLatin1(GetParam()); }

    // Every text the window shows now, checked; screen names the moment in a failure.
    void CheckTexts(const char* screen) {
        Frames(20);
        int checked = 0;
        for (const QQuickItem* item : Tree(app_->window()->contentItem())) {
            if (!IsText(item) || !Seen(item) || item->property("text").toString().isEmpty())
                continue;
            ++checked;
            const QStringList faults = Faults(item);
            EXPECT_TRUE(faults.isEmpty())
                << GetParam() << ", " << screen << ": \""
                << item->property("text").toString().toStdString() << "\" ("
                << Name(item).toStdString() << ") " << faults.join("; ").toStdString();
        }
        EXPECT_GT(checked, 0) << screen;
    }

    // The daily bonus on the seventh day with its doubled claim and weekly gift, the free-coins
    // offer and the video player, offered once the kit has a video.
    void CheckVideoOffers() {
        LocalVideo& video =
            dynamic_cast<LocalPublisherKit&>(app_->scene().platform().publisher).video();
        video.SetOffer(LocalVideo::Offer::Ready);
        const DateTime now = app_->scene().clock().Now();
        app_->scene().prefs().SetString(
            "dailyDateTimeStarted",
            FormatIso(
                FromLocalMs(ToLocalMs({.year = now.year, .month = now.month, .day = now.day}) -
                            6LL * 24 * 60 * 60 * 1000)));
        app_->scene().Instance<DailyBonusManager>()->Show();
        CheckTexts("daily bonus");
        Tap("dialog/dailyBonus/claim");
        Frames(300);
        CheckTexts("weekly gift");
        Frames(200);
        CheckTexts("weekly gifts");
        Frames(250);
        ASSERT_FALSE(Shows("dialog/dailyBonus"));

        Core().invoke(QStringLiteral("GameUI.ShowFreeCoinsDialog"));
        CheckTexts("free coins");
        Tap("FreeCoinsDialog.ClaimButton");
        CheckTexts("video");
        Frames(300);
        CheckTexts("video watched");
        Tap("kit/video/close");
        video.SetOffer(LocalVideo::Offer::None);
    }

    // A win's celebration comes before its dialog or panel, as long as the board makes it.
    void WaitFor(const char* name) {
        for (int i = 0; i < 600 && !Shows(name); ++i) Frames(5);
    }
    Tile& FirstSafeTile() {
        for (Tile* tile : app_->scene().Instance<Board>()->tiles) {
            if (!tile->isMine) return *tile;
        }
        return *app_->scene().Instance<Board>()->tiles.front();
    }
    // A safe tile, then a mine, however large the board.
    void HitAMineInCore() {
        TouchInCore(FirstSafeTile());
        for (Tile* tile : app_->scene().Instance<Board>()->tiles) {
            if (tile->isMine && !tile->isFlagged) return TouchInCore(*tile);
        }
    }
};

TEST_P(LanguagesTest, EveryScreenFitsItsTextsAndHasTheirGlyphs) {
    Frames(10);
    ASSERT_TRUE(Core().invoke(QStringLiteral("LanguageManager.ChangeLanguage"), Code()));
    Frames(5);
    CheckTexts("home");
    Screenshot(QStringLiteral("home_") + Code());
    // The store's notices come only from a failing disk: their element is set as core sets it.
    ui::Element& notice = *app_->scene().elements().Find("toast/store");
    for (const char* key : {"STORE_UNSAVED", "STORE_NEWER", "STORE_INUSE"}) {
        notice.SetText(key);
        notice.SetActive(true);
        CheckTexts(key);
    }
    notice.SetActive(false);
    CheckVideoOffers();

    Tap("home/button/stats");
    Frames(30);
    ASSERT_TRUE(Shows("toast/stats"));
    CheckTexts("statistics");
    Tap("stats/reset");
    ASSERT_TRUE(Shows("toast/stats/reset"));
    CheckTexts("statistics reset");
    Core().invoke(QStringLiteral("GameUI.GoDialogStats"));
    Frames(30);
    Tap("stats/close");
    Frames(30);

    Tap("home/button/settings");
    Frames(40);
    CheckTexts("settings");
    Tap("settings/row/themes");
    Frames(40);
    CheckTexts("settings themes page");
    Tap("settings/topbar/back");
    Frames(40);
    Tap("settings/row/language");
    Frames(40);
    CheckTexts("settings language page");
    Tap("settings/topbar/back");
    Frames(40);
    Tap("settings/row/privacy");
    Frames(40);
    CheckTexts("settings privacy page");
    Tap("settings/privacy/back");
    Frames(40);
    Tap("settings/topbar/back");
    Frames(40);

    Core().invoke(QStringLiteral("DialogManager.NewGame"));
    Core().invoke(QStringLiteral("DialogManager.NewGameSelector"), QStringLiteral("custom"));
    Frames(20);
    CheckTexts("new game");
    Core().invoke(QStringLiteral("DialogManager.NewGameCancelButton"));
    Frames(15);

    EnterGame();
    Tap("game/button/hint");
    ASSERT_TRUE(Shows("dialog/continue"));
    Frames(20);
    CheckTexts("hint before the first tap");
    Tap("dialog/continue/ok");
    Frames(15);
    Click(4, 4);
    GameEconomy& economy = *app_->scene().Instance<GameEconomy>();
    economy.ResetHintCount();
    economy.SetCoins(0);
    Frames(1);
    Tap("game/button/hint");
    ASSERT_TRUE(Shows("toast/shop"));
    CheckTexts("shop, not enough coins");
    for (const char* page : {"HintsTab", "ThemesTab", "ThemesEpicTab"}) {
        Core().invoke(QStringLiteral("ShopManager.") + QLatin1String(page));
        CheckTexts(page);
    }
    Core().invoke(QStringLiteral("ShopManager.ThemesCommonTab"));
    Core().invoke(QStringLiteral("GameEconomy.PurchaseThemeBlue"));
    CheckTexts("shop, a theme's message");
    Tap("shop/dialog/ok");
    Frames(20);
    Tap("shop/close");
    Frames(40);
    economy.SetCoins(300);

    HitAMine();
    Frames(90);
    ASSERT_TRUE(Shows("dialog/window"));
    CheckTexts("lose");
    Tap("dialog/loseStandard/11");
    Frames(60);
    CheckTexts("the onboarding over the second game");
    Tap("game/button/back");
    Frames(30);
    ASSERT_TRUE(Shows("home/board/tapToContinue"));
    CheckTexts("home with a game to continue");

    Tap("home/board");
    Frames(60);
    ClearBoard();
    Frames(120);
    ASSERT_TRUE(Shows("dialog/window"));
    CheckTexts("win");
    Screenshot(QStringLiteral("win_") + Code());
    ExpectNoWarnings();
}

// The daily side: the calendar, both awards tabs and the daily dialogs.
TEST_P(LanguagesTest, DailyAwardsAndPrizeScreensFit) {
    // A player past the first games, whose boards the onboarding overlay stands over.
    Game().session.gamesPlayed = 10;
    Frames(10);
    ASSERT_TRUE(Core().invoke(QStringLiteral("LanguageManager.ChangeLanguage"), Code()));
    Frames(5);
    Tap("tabs/daily");
    Frames(40);
    CheckTexts("calendar");
    // The awards open from the daily tile on the home page.
    Tap("tabs/home");
    Frames(40);
    Tap("home/button/awards");
    Frames(40);
    CheckTexts("daily awards");
    Tap("AwardManager.EventAwards");
    Frames(20);
    CheckTexts("event awards");
    Tap("awards/close");
    Frames(30);

    ASSERT_TRUE(Core().invoke(QStringLiteral("GameUI.ContinueDailyGameFromHomePanel")));
    Frames(60);
    HitAMineInCore();
    Frames(90);
    ASSERT_TRUE(Shows("dialog/loseDaily"));
    CheckTexts("lose daily");
    Frames(30);
    Core().invoke(QStringLiteral("GameUI.LoseDailyNewGameButton"));
    Frames(120);
    ASSERT_TRUE(app_->scene().Instance<GameManager>()->IsFirstClick);
    ClearBoardInCore();
    WaitFor("dialog/winDaily");
    ASSERT_TRUE(Shows("dialog/winDaily"));
    CheckTexts("win daily");
    // The day's month, every other day of it won, completes with today's second board.
    Tap("dialog/winDaily/continue");
    Frames(60);
    const DateTime today = app_->scene().clock().Now();
    for (int day = 1; day <= DaysInMonth(today.year, today.month); ++day) {
        if (day == today.day) continue;
        app_->scene().prefs().SetString(DailyRecordKeys(today.year, today.month, day).progress,
                                        "daily_9_9_10_0_1000_0_100_0_0");
    }
    app_->scene().prefs().DeleteKey(DailyRecordKeys(today.year, today.month, today.day).progress);
    ASSERT_TRUE(Core().invoke(QStringLiteral("GameUI.ContinueDailyGameFromHomePanel")));
    Frames(60);
    ClearBoardInCore();
    WaitFor("dialog/winDailyMonth");
    ASSERT_TRUE(Shows("dialog/winDailyMonth"));
    CheckTexts("month won");
    Tap("dialog/winDailyMonth/continue");
    Frames(90);
    ASSERT_TRUE(Shows("awards/collection"));
    Core().invoke(QStringLiteral("GameUI.GoAwardsToHome"));
    Frames(30);

    ExpectNoWarnings();
}

// An event: its welcome, the events page, a level lost and started again, the level-won panel
// and the play-or-restart choice.
TEST_P(LanguagesTest, EventScreensFit) {
    // Today's bonus taken already: it would stand over the ladder on every return.
    app_->scene().prefs().SetInt("dayCompleted", std::numeric_limits<std::int32_t>::max());
    app_->scene().prefs().SetInt("GamesPlayed", 10);
    AnnounceEvent(13);
    ASSERT_TRUE(Core().invoke(QStringLiteral("LanguageManager.ChangeLanguage"), Code()));
    Frames(5);
    Tap("home/event");
    Frames(40);
    ASSERT_TRUE(Shows("dialog/eventWelcome"));
    CheckTexts("event welcome");
    Tap("dialog/eventWelcome/close");
    Frames(30);
    CheckTexts("events page");
    Tap("event/level/13");
    Frames(60);
    HitAMineInCore();
    Frames(90);
    ASSERT_TRUE(Shows("dialog/loseEvent"));
    CheckTexts("lose event");
    Frames(30);
    Core().invoke(QStringLiteral("GameUI.LoseEventNewGameButton"));
    Frames(120);
    ASSERT_TRUE(app_->scene().Instance<GameManager>()->IsFirstClick);
    ClearBoardInCore();
    WaitFor("page/eventWin");
    ASSERT_TRUE(Shows("page/eventWin"));
    CheckTexts("level won");
    Tap("event/win/continue");
    Frames(40);
    ASSERT_TRUE(Shows("home/page/events"));
    Tap("event/level/14");
    Frames(60);
    TouchInCore(FirstSafeTile());
    Core().invoke(QStringLiteral("GameUI.GoGameToMenu"));
    Frames(60);
    Tap("event/level/14");
    Frames(30);
    ASSERT_TRUE(Shows("dialog/eventPlayRestart"));
    CheckTexts("play or restart");
    Core().invoke(QStringLiteral("EventManager.RestartButton"));
    Frames(150);
    ASSERT_TRUE(Game().IsInGame());
    ClearBoardInCore();
    WaitFor("page/eventWin");
    ASSERT_TRUE(Shows("page/eventWin"));
    ExpectNoWarnings();
}

INSTANTIATE_TEST_SUITE_P(Nine, LanguagesTest,
                         ::testing::Values("EN", "RU", "KO", "DE", "JA", "ZH", "ES", "PT_BR", "TH"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace sapper::shell
