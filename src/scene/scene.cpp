// Scene construction in the design's start-up order, and the frame loop.
#include "scene/scene.h"

#include "board/game_manager.h"
#include "board/new_player_games.h"
#include "calendar/award_manager.h"
#include "calendar/calendar_manager.h"
#include "calendar/daily_games.h"
#include "calendar/event_dialogs.h"
#include "calendar/event_games.h"
#include "calendar/event_manager.h"
#include "calendar/remote_config_manager.h"
#include "economy/daily_bonus.h"
#include "economy/game_economy.h"
#include "economy/shop_manager.h"
#include "economy/spin_to_win.h"
#include "economy/tap_to_multiply.h"
#include "flow/continue_dialog.h"
#include "flow/dialog_manager.h"
#include "flow/game_booster_screen.h"
#include "flow/game_settings.h"
#include "flow/game_ui.h"
#include "flow/help_dialog.h"
#include "flow/info_overlay_manager.h"
#include "flow/loading_screen.h"
#include "flow/navigation.h"
#include "flow/screen_links.h"
#include "flow/settings_manager.h"
#include "flow/stats_screen.h"
#include "flow/toast_layer.h"
#include "guide/ads_controller.h"
#include "guide/game_help_bubble.h"
#include "guide/onboarding_overlay.h"
#include "guide/rate_prompt.h"
#include "guide/rewatch_tutorial.h"
#include "guide/tutorial_alt.h"
#include "guide/tutorial_manager.h"
#include "presentation/anim_buttons.h"
#include "presentation/anim_kit.h"
#include "presentation/anim_transitions.h"
#include "presentation/animation_sfx.h"
#include "presentation/confetti.h"
#include "presentation/fx_drop_shadow.h"
#include "presentation/fx_smoke.h"
#include "presentation/fx_unscaled_time.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"
#include "presentation/sound_settings.h"
#include "presentation/store_notice.h"
#include "presentation/themer_manager.h"
#include "scene/list_reveals.h"
#include "scene/themed_elements.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"
#include "stats/leaderboard_manager.h"
#include "stats/leaderboard_screen.h"
#include "stats/stats_manager.h"

namespace sapper {

namespace {

// The statistics keep the count of new-player games that the board's first layouts follow.
class StatsNewPlayerGames : public NewPlayerGames {
  public:
    explicit StatsNewPlayerGames(const StatsManager& stats) : stats_(stats) {}
    // Reads the count at the moment of asking, so a game counted since the scene was built is
    // included.
    int NewBeginnerGamesPlayed() const override { return stats_.newBeginnerGamesPlayed; }

  private:
    const StatsManager& stats_;
};

// The shop's free-coins row and its video, from the rewarded-video offers.
class AdsShopVideos : public ShopVideos {
  public:
    // Built before the offers, which it only reaches once the scene runs.
    explicit AdsShopVideos(AdsController* ads) : ads_(*ads) {}
    // Asked afresh on each call, so the shop's row follows the offers' present state instead of a
    // copy.
    bool CheckRewarded() const override { return ads_.CheckRewarded(); }
    void FreeCoinsRequest() override { ads_.ShowRewarded("FreeCoins"); }

  private:
    AdsController& ads_;
};

// The events page starts and continues its levels' games through game flow.
class FlowEventGames : public EventGames {
  public:
    explicit FlowEventGames(GameUI& ui) : ui_(ui) {}
    void ContinueEventGame(int level) override { ui_.ContinueEventGame(level); }
    void NewEventGame(int level) override { ui_.NewEventGame(level); }
    // The game type becomes "event" only after the dialog window has agreed to set the multiplier
    // up. On a refusal it keeps its value and the caller gets false.
    bool OfferEventCoinMultiplier() override {
        if (!ui_.dialogs().SetUpCoinMultiplier()) return false;
        ui_.gameType = "event";
        return true;
    }
    void Go(std::string_view transition) override { ui_.navigator.Go(transition); }

  private:
    GameUI& ui_;
};

// The calendar plays its days through the game-flow controller.
class GameUIDailyGames : public DailyGames {
  public:
    explicit GameUIDailyGames(GameUI& ui) : ui_(ui) {}
    void ContinueDailyGame(const DateTime& date) override { ui_.ContinueDailyGame(date); }
    bool IsInGame() const override { return ui_.IsInGame(); }
    // The answer comes from the calendar page's own element, so it holds for whichever route
    // opened the page.
    bool CalendarShown() const override { return ui_.homeRow.calendarPage.active(); }

  private:
    GameUI& ui_;
};

// The win dialogs' reward button opens the economy's prize wheel.
class EconomySpinWheel : public SpinWheel {
  public:
    explicit EconomySpinWheel(SpinToWin& wheel) : wheel_(wheel) {}
    void Show() override { wheel_.Show(); }

  private:
    SpinToWin& wheel_;
};

// The daily bonus opens only over the home screen.
class GameUIHome : public DailyBonusHost {
  public:
    explicit GameUIHome(GameUI& ui) : ui_(ui) {}
    // Home counts as showing when no game is on and no dialog is open, so the bonus does not
    // replace another dialog.
    bool HomeShowing() const override { return !ui_.IsInGame() && !ui_.dialogs().IsOpen(); }
    void ShowDialog() override { ui_.dialogs().DailyBonus(); }
    void HideDialog() override { ui_.dialogs().Hide(); }
    // Asks about the daily bonus's own content, so a press is not taken while the window is
    // showing some other kind.
    bool DialogAccepts() const override { return ui_.dialogs().Accepts(ui_.dialogs().dailyBonus); }

  private:
    GameUI& ui_;
};

// The events page's dialogs are kinds of game flow's dialog window.
class WindowEventDialogs : public EventDialogs {
  public:
    explicit WindowEventDialogs(GameUI& ui) : ui_(ui) {}
    void EventWelcome() override { ui_.dialogs().EventWelcome(); }
    void EventPlayRestart() override { ui_.dialogs().EventPlayRestart(); }
    // Both halves are needed: the window may be accepting presses for another kind of dialog,
    // whose root is not the one given.
    bool Accepts(const ui::Element& root) const override {
        return root.active() && ui_.dialogs().Accepts();
    }
    void Hide() override { ui_.dialogs().Hide(); }

  private:
    GameUI& ui_;
};

// The win multipliers' videos: the wheel's reward is the economy's multiplied win, the bar's its
// counter.
class EconomyMultipliers : public RewardedMultipliers {
  public:
    EconomyMultipliers(GameEconomy& economy, SpinToWin& spinWheel, TapToMultiplyManager& bar)
        : economy_(economy), spinWheel_(spinWheel), bar_(bar) {}
    void SpinToMultiplyReward() override { economy_.CoinMultiplier(); }
    void TapToMultiplyCounter() override { bar_.TapToMultiplyCounter(); }
    void HideTapToMultiply() override { bar_.Hide(); }
    void CloseSpinPanel() override { spinWheel_.ClosePanel(); }

  private:
    GameEconomy& economy_;
    SpinToWin& spinWheel_;
    TapToMultiplyManager& bar_;
};

// An epic theme earned by videos: granted by the shop's epic unlock, which spends nothing.
class ThemeOwnership : public EpicThemeUnlock {
  public:
    explicit ThemeOwnership(GameEconomy& economy) : economy_(economy) {}
    bool Owned(std::string_view theme) const override { return economy_.ThemeOwned(theme); }
    // Only the two epic themes are handled; another name falls through both tests and unlocks
    // nothing.
    void Unlock(std::string_view theme) override {
        if (theme == "Halloween") economy_.PurchaseThemeHalloween();
        if (theme == "Retro") economy_.PurchaseThemeRetro();
    }

  private:
    GameEconomy& economy_;
};

// The screens other folders own, as navigation reaches them; each answers here once it exists.
class SceneScreenLinks : public ScreenLinks {
  public:
    // Built before the shop, the offers, the bonus and the calendar, which it only reaches once the
    // scene runs.
    SceneScreenLinks(EventManager& events, ShopManager* shop, AdsController* ads,
                     DailyBonusManager* dailyBonus, SettingsTopBar& topBar,
                     CalendarManager* calendar, AwardManager* awards, const Clock& clock)
        : events_(events),
          shop_(*shop),
          ads_(*ads),
          dailyBonus_(*dailyBonus),
          topBar_(topBar),
          calendar_(*calendar),
          awards_(*awards),
          clock_(clock) {}

    // From here to the end of the class the calls forward to the owner of each screen. They may
    // run only once the scene is built, as several of the owners are declared after this object.
    void InitEventsList() override { events_.Initialise(); }
    void OfferEventWelcome() override { events_.EventWelcome(); }
    int CurrentEventLevelIndex() const override { return events_.currentButton; }
    int EventLevelCount() const override { return events_.DayCount(); }
    void ScrollEventsList(float normalised) override { events_.listScroll.SetFill(normalised); }
    void OpenShop() override { shop_.Show(true); }
    void CloseShop() override { shop_.Show(false); }
    bool JustGotFreeCoins() const override { return shop_.justGotFreeCoins; }
    void ClearJustGotFreeCoins() override { shop_.justGotFreeCoins = false; }
    void ShowFreeCoinsDialog() override {
        // Cleared before the dialog opens, so the same coins are not announced again when
        // navigation next asks JustGotFreeCoins.
        shop_.justGotFreeCoins = false;
        ads_.freeCoinsDialog.Show();
    }
    void StartDailyBonus() override { dailyBonus_.ReturnedHome(); }
    void SettingsHeading() override { topBar_.SettingsHeading(); }
    void ThemesHeading() override { topBar_.ThemesHeading(); }
    void LanguageHeading() override { topBar_.LanguageHeading(); }

    void ShowCalendarMonth() override { calendar_.LastViewedMonth(); }
    // Takes the clock's time at the call, so opening the calendar after midnight starts from the
    // new day and not from the day of the launch.
    void InitCalendarToday() override { calendar_.Initialise(clock_.Now()); }
    void PlayWonDay(const DateTime& day) override { calendar_.WinDayAnimation(day); }
    void ShowMonthTrophy(int year, int month) override { awards_.ShowWonMonth(year, month); }
    void SetupDailyButtonMainMenu() override { calendar_.todaysTile.Setup(); }
    void ShowAwards() override { awards_.Show(true); }

  private:
    EventManager& events_;
    ShopManager& shop_;
    AdsController& ads_;
    DailyBonusManager& dailyBonus_;
    SettingsTopBar& topBar_;
    CalendarManager& calendar_;
    AwardManager& awards_;
    const Clock& clock_;
};

// The shop's messages, unless a purchase was made from the purchase-hints panel over a game:
// there a purchase moves on to the hints-purchased panel, and too few coins to the shop itself.
class ShopMessages : public ShopPanel {
  public:
    // Built before the shop and the navigation, which it only reaches once the scene runs.
    ShopMessages(ShopManager* shop, Navigation* navigation, const Board& board)
        : shop_(*shop), navigation_(*navigation), board_(board) {}
    // Three ways out: without the hints panel the shop shows the message itself; with it,
    // "success" leads to the hints-purchased panel, and any other type goes to the shop, which
    // then shows that message.
    void ShowDialog(std::string_view type) override {
        if (!navigation_.purchaseHints.active()) return shop_.ShowDialog(type);
        // Switched off before either move, so the panel is not left lying over the screen that
        // follows, and a later message takes the ordinary path.
        navigation_.purchaseHints.SetActive(false);
        if (type == "success") {
            // Hands over the board's hint count as it stands now, after the purchase was reported.
            navigation_.GoGameToHintsPurchased(board_.hintCount);
        } else {
            // The shop has to be reached first, since the message belongs to its screen and not to
            // the game behind it.
            navigation_.GoHomeToShop();
            shop_.ShowDialog(type);
        }
    }
    void ThemePurchased(std::string_view theme) override { shop_.ThemePurchased(theme); }

  private:
    ShopManager& shop_;
    Navigation& navigation_;
    const Board& board_;
};

// The board's cover is what navigation shows over it, the onboarding overlay and the replay
// offer.
class NavigationBoardCover : public BoardCover {
  public:
    NavigationBoardCover(const Navigation& navigation, const OnBoardingPart2& onboarding,
                         const GameUI& ui)
        : navigation_(navigation), onboarding_(onboarding), ui_(ui) {}
    // One of the three is enough to cover the board. They are tested at each call, so nothing has
    // to report when an overlay opens or closes.
    bool CoversBoard() const override {
        return navigation_.CoversBoard() || onboarding_.overlay.active() ||
               ui_.rewatchTutorial.active();
    }

  private:
    const Navigation& navigation_;
    const OnBoardingPart2& onboarding_;
    const GameUI& ui_;
};

}  // namespace

// Members are built in declaration order. The game-flow controller, the economy and the boosters'
// screen need each other: the controller and its board are handed the economy and the boosters'
// screen before they are built and keep the references for later, never calling them while the
// scene is being built.
struct Scene::Components {
    // Initialisers run in the order the members are declared below, whatever their order here. A
    // constructor may call into members declared above its own; for those declared below it may
    // just keep the reference. Place a new member after all that its constructor uses. Destruction
    // runs the other way, from the lists back to the loading screen, so a destructor must not call
    // a member declared after its own.
    explicit Components(Scene& s)
        : loading(s.elements_),
          sound(s.platform_.audio, s.platform_.haptics),
          music(s.platform_.audio, s.scheduler_, s.tweener_),
          soundSettings(s.platform_.prefs, sound),
          animationSfx(sound, s.actions_),
          animKit(s.tweener_, s.actions_, s.animator_, sound),
          buttons(animKit, s.elements_),
          analytics(s.platform_.publisher),
          gameManager(s.platform_.clock),
          stats(s.platform_.prefs, s.elements_),
          newPlayerGames(stats),
          dvr(s.platform_.publisher, s.platform_.log),
          leaderboards(s.platform_.gameServices, dvr, s.elements_),
          events(EventManagerRefs{s.platform_.prefs, s.platform_.clock, s.platform_.localisation,
                                  s.elements_, s.scheduler_, economy, analytics, sound, music,
                                  eventGames, eventDialogs},
                 s.actions_),
          leaderboardScreen(s.platform_.gameServices, s.elements_, s.actions_),
          settingsTopBar(s.elements_, s.actions_),
          screenLinks(events, &shop, &ads, &dailyBonus, settingsTopBar, &calendar, &awards,
                      s.platform_.clock),
          gameUI(GameUIRefs{s.platform_.prefs,
                            s.platform_.clock,
                            s.platform_.log,
                            s.platform_.localisation,
                            s.random_,
                            dvr,
                            gameManager,
                            stats,
                            newPlayerGames,
                            analytics,
                            sound,
                            music,
                            s.animator_,
                            s.tweener_,
                            s.input_,
                            s.platform_.layout,
                            s.elements_,
                            s.scheduler_,
                            economy,
                            leaderboards,
                            dialogs,
                            {economy, boosterScreen, dvr, s.platform_.prefs, s.scheduler_,
                             s.tweener_, s.platform_.layout},
                            events,
                            screenLinks,
                            ratePrompt,
                            onboarding},
                 s.actions_),
          gameSettings(
              GameSettingsRefs{s.platform_.prefs, s.scheduler_, s.tweener_, sound,
                               s.platform_.links, s.platform_.appInfo, s.platform_.localisation,
                               s.platform_.display, s.platform_.publisher, gameUI, s.elements_},
              s.actions_),
          settings(s.platform_.prefs, sound, music, s.platform_.publisher, s.tweener_, s.elements_,
                   s.actions_),
          eventGames(gameUI),
          eventDialogs(gameUI),
          remoteConfig(events.assets,
                       [this](const DateTime& endDate, std::string_view text,
                              EventAssetsManager::Events event) {
                           // Called when the remote settings are applied in Start, by which time
                           // the whole scene exists; the captured pointer is to these components,
                           // which do not move.
                           gameUI.EventStarted(endDate, text, event);
                       }),
          toasts(s.elements_, animKit, gameUI.navigator, gameManager, gameUI),
          onboarding({gameUI, ratePrompt, navigation, s.tweener_, s.elements_}, s.actions_),
          rewatch(gameUI, tutorial, s.scheduler_, s.tweener_, s.actions_),
          helpBubble(s.elements_, s.scheduler_, s.tweener_, s.actions_),
          infoOverlay(gameUI, dialogs, navigation, s.actions_),
          boosterScreen(gameUI, continueDialog, navigation, s.elements_, s.actions_, s.tweener_,
                        s.platform_.log),
          shopMessages(&shop, &navigation, gameUI.board),
          economy(GameEconomyRefs{s.platform_.prefs, dvr, s.platform_.log, analytics, sound,
                                  gameUI.board, s.tweener_, s.scheduler_, s.random_,
                                  s.platform_.layout, s.elements_, gameUI, events, shopMessages},
                  s.actions_),
          shopVideos(&ads),
          shop(ShopRefs{dvr, s.platform_.network, analytics, themes.themer, shopVideos, s.elements_,
                        s.actions_, s.tweener_, s.platform_.log},
               s.actions_),
          confetti(s.elements_, s.palette_),
          titleShadow(s.elements_, "titles/shadow"),
          unscaledTime(s.elements_, s.platform_.clock),
          spinWheel(SpinToWinRefs{spinManager, economy, ads, sound, s.platform_.localisation,
                                  s.random_, s.tweener_, s.scheduler_, s.elements_},
                    s.actions_),
          tapToMultiply(
              TapToMultiplyRefs{economy, ads, sound, s.tweener_, s.scheduler_, s.elements_},
              s.actions_),
          wheelForDialogs(spinWheel),
          homeShowing(gameUI),
          dailyBonus(DailyBonusRefs{s.platform_.prefs, s.platform_.clock, s.platform_.log, dvr,
                                    s.platform_.network, s.platform_.localisation, economy, ads,
                                    sound, s.scheduler_, s.tweener_, s.platform_.layout,
                                    s.elements_, homeShowing},
                     s.actions_),
          dialogs(
              DialogManagerRefs{s.elements_, animKit, s.scheduler_, s.tweener_, s.platform_.log,
                                s.platform_.localisation, music, analytics, s.platform_.publisher,
                                dvr, economy, gameUI, wheelForDialogs, events, dailyBonus},
              s.actions_),
          ratePrompt(RatePromptRefs{s.platform_.prefs, s.platform_.network, s.platform_.review,
                                    s.scheduler_, gameUI, dialogs},
                     s.actions_),
          continueDialog(dialogs, s.elements_, s.actions_, sound, gameUI.navigator),
          statsScreen(s.elements_, stats, gameUI, gameManager, toasts),
          navigation({s.elements_, animKit, s.scheduler_, s.platform_.network,
                      s.platform_.localisation, sound, gameManager, toasts, screenLinks},
                     gameUI, s.actions_),
          tutorial({s.platform_.prefs, s.elements_, s.scheduler_, s.tweener_, animKit, s.input_,
                    sound, music, analytics, gameManager, gameUI, navigation.tutorial},
                   s.actions_),
          tutorialManager({s.platform_.prefs, s.elements_, s.actions_, s.tweener_, s.platform_.log,
                           s.input_, sound, music, analytics, dialogs, gameUI},
                          s.actions_),
          help(s.elements_, s.platform_.layout, s.scheduler_, tutorial, s.actions_),
          storeNotice(s.platform_.prefs, s.platform_.log, s.scheduler_, s.elements_),
          dailyGames(gameUI),
          calendar({s.platform_.prefs, s.platform_.clock, s.platform_.log, s.elements_, music,
                    sound, s.tweener_, s.platform_.layout, dailyGames, gameUI.tabs.dailyBadge},
                   s.actions_),
          collection(s.elements_, s.scheduler_, sound, calendar.progress, s.platform_.clock,
                     s.platform_.layout),
          medals(s.elements_, s.platform_.prefs),
          awards(s.elements_, collection, medals, s.actions_),
          themes(s.platform_.prefs, s.platform_.log, s.palette_, s.elements_, s.actions_),
          multipliers(economy, spinWheel, tapToMultiply),
          themeOwnership(economy),
          ads(AdsControllerRefs{s.platform_.publisher, s.platform_.prefs, dvr, s.platform_.log,
                                analytics, sound, soundSettings, gameManager, gameUI, economy,
                                gameUI, dailyBonus, multipliers, themeOwnership, s.elements_,
                                dialogs, boardCover},
              s.actions_),
          lists(animKit, s.elements_) {
        // The cover and the smoke are declared after the game-flow controller and built from it,
        // so its board cannot get them through the constructor. This body runs once all members
        // exist, which makes it the first place to hand them over.
        gameUI.board.CoverWith(boardCover);
        gameUI.board.winAnimations.SmokeWith(winSmoke);
    }

    LoadingScreen loading;
    // Stands near the top because many of the constructors below are handed it.
    SoundManager sound;
    MusicManager music;
    SoundSettings soundSettings;
    AnimationSFX animationSfx;
    // The interface's motion kit; components built after it attach their parts to it.
    AnimKit animKit;
    // Attaches to the motion kit, so it has to follow it.
    ButtonKit buttons;
    AnalyticsManager analytics;
    GameManager gameManager;
    StatsManager stats;
    // Keeps a reference to the statistics just above and is itself handed to the game-flow
    // controller.
    StatsNewPlayerGames newPlayerGames;
    DVR dvr;
    LeaderboardManager leaderboards;
    // Is given the economy, the event games and the event dialogs while they are still unbuilt, so
    // its constructor may store those references but not use them.
    EventManager events;
    LeaderboardScreen leaderboardScreen;
    SettingsTopBar settingsTopBar;
    // Takes the addresses of the shop, the offers, the daily bonus, the calendar and the awards,
    // all declared further down. It must come before the controller, which receives it.
    SceneScreenLinks screenLinks;
    // Besides the economy and the boosters' screen, the dialogs, the rate prompt and the
    // onboarding reach it as references to members not built yet. Much below is built from its
    // parts, such as the board, the navigator and the tabs, so moving it down would break those.
    GameUI gameUI;
    // The controller's switches, applied as it is created.
    GameSettings gameSettings;
    SettingsManager settings;
    // The events manager above already holds a reference to this adapter; it stands here because
    // it needs the controller itself.
    FlowEventGames eventGames;
    WindowEventDialogs eventDialogs;
    RemoteConfigManager remoteConfig;
    ToastLayer toasts;
    OnBoardingPart2 onboarding;
    RewatchTutorial rewatch;
    GameHelpBubble helpBubble;
    InfoOverlayManager infoOverlay;
    GameBoosterScreen boosterScreen;
    // Breaks a circle: the economy needs somewhere to send its messages before the shop and
    // navigation exist, so it gets this panel, which holds their addresses.
    ShopMessages shopMessages;
    GameEconomy economy;
    // Goes before the shop, which is handed it, though the offers it asks come near the end.
    AdsShopVideos shopVideos;
    // Receives the themer out of the themed elements, which are built much later, so a theme can
    // be applied from the shop only after construction.
    ShopManager shop;
    Confetti confetti;
    // Every dialog title's drop shadow, the shell copying the title's text.
    TMDropShadow titleShadow;
    UnscaledTime unscaledTime;
    // Declared ahead of the wheel's panel, which is handed it.
    SpinToWinManager spinManager;
    SpinToWin spinWheel;
    TapToMultiplyManager tapToMultiply;
    // Lets the dialogs open the wheel without knowing its class; it must sit between the wheel and
    // the dialogs.
    EconomySpinWheel wheelForDialogs;
    // Gives the daily bonus its view of the home screen. It needs the controller now but reaches
    // the dialogs through it later, when the bonus asks.
    GameUIHome homeShowing;
    DailyBonusManager dailyBonus;
    // After the economy and the bonus, whose elements its kinds show.
    DialogManager dialogs;
    RatePrompt ratePrompt;
    ContinueDialog continueDialog;
    StatsScreen statsScreen;
    Navigation navigation;
    // Built by this initialiser, as the constructor's list leaves it out. It needs navigation, the
    // onboarding and the controller above it, and the offers below are handed it.
    NavigationBoardCover boardCover{navigation, onboarding, gameUI};
    // The celebration's bursts of smoke, under the sparks.
    SmokePuffs winSmoke{animKit, gameUI.board.effects, 1};
    // The variant of the tutorial the game runs, and the one the help replays.
    TutorialAlt tutorial;
    TutorialManager tutorialManager;
    HelpDialog help;
    StoreNotice storeNotice;
    // Has to precede the calendar, which takes it to start and continue the days' games.
    GameUIDailyGames dailyGames;
    CalendarManager calendar;
    // Is given the calendar's progress, so the calendar must be built first.
    CollectionManager collection;
    EventAwardPanelManager medals;
    // Brings the collection and the medals together, and therefore follows both.
    AwardManager awards;
    // Last but the offers, so every element it themes exists.
    ThemedElements themes;
    // This adapter and the next are made just for the offers below, which pay their rewards
    // through them.
    EconomyMultipliers multipliers;
    ThemeOwnership themeOwnership;
    AdsController ads;
    // Last: it finds the lists of every screen above.
    ListReveals lists;
};

// The scene's own services come first, because the components take references to them while being
// built. After that the constructor registers actions, provides the components and lists the work
// of each frame. Nothing is started here: that waits for Start. The random numbers are seeded from
// the clock's local milliseconds, so two launches normally deal differently.
Scene::Scene(const Platform& platform)
    : platform_(platform),
      languages_(platform_.prefs, platform_.localisation, elements_),
      random_(static_cast<std::int32_t>(platform_.clock.LocalMs())),
      captions_(languages_, platform_.localisation, elements_),
      actions_(platform_.log),
      tweener_(platform_.log),
      animator_(elements_, actions_, tweener_, platform_.log) {
    // Sized before the components exist, since they are handed the tweener in their constructors.
    tweener_.SetCapacity(2000, 50);
    languages_.RegisterActions(actions_);
    components_ = std::make_unique<Components>(*this);
    // Refers to the object on the heap, not to a local one, so the handlers below that capture it
    // still reach it after this constructor has returned.
    Components& c = *components_;
    // Wiring: what the components register and provide, once every one exists.
    c.stats.RegisterActions(actions_);
    c.buttons.RegisterActions(actions_);
    RegisterTransitionActions(c.animKit, actions_);
    c.leaderboards.RegisterActions(actions_);
    c.statsScreen.RegisterActions(actions_);
    // The level-won panel's button leaves it for the ladder.
    actions_.Register("GameUI.WinEventContinueButton", std::function<void()>([&c] {
                          // Checks that the level-won panel is showing, so a press arriving after
                          // it has gone does not move navigation a second time.
                          if (c.navigation.eventWin.active()) c.navigation.GoWinEventToEvents();
                      }));
    Provide(c.sound);
    Provide(c.animKit);
    Provide(c.music);
    Provide(c.analytics);
    Provide(c.gameManager);
    Provide(c.stats);
    Provide(c.dvr);
    Provide(c.leaderboards);
    Provide(c.leaderboardScreen);
    Provide(c.gameUI);
    Provide(c.ratePrompt);
    Provide(c.onboarding);
    // The type is spelled out because the plain call above provides the controller under its own
    // class; this one offers the same object as a GameScreen.
    Provide<GameScreen>(c.gameUI);
    Provide(c.gameUI.board);
    Provide(c.economy);
    Provide(c.dialogs);
    Provide(c.shop);
    Provide(c.spinWheel);
    Provide(c.tapToMultiply);
    Provide(c.themes.themer);
    Provide(c.ads);
    Provide(c.dailyBonus);
    Provide(c.navigation);
    Provide(c.help);
    Provide(c.tutorial);
    Provide(c.tutorialManager);
    Provide(c.calendar);
    Provide(c.collection);
    Provide(c.awards);
    // What is listed here is what State later gathers; a component left out does not appear in the
    // scene's state.
    ReportsState(c.gameUI.session);
    ReportsState(c.economy);
    ReportsState(c.statsScreen);
    ReportsState(languages_);
    ReportsState(c.gameSettings);
    // Texts the game flow looked up itself follow a switch too.
    languages_.AddLanguageChanged([&c] {
        // These labels were filled in by code, so they have to be written again after a switch of
        // language.
        c.gameUI.homeBoard.Relabel();
        c.gameUI.newGame.Relabel();
        c.dailyBonus.Relabel();
        c.dialogs.RewardedMultiplierText();
        c.events.look.Relabel();
    });
    // The frame work below runs in the order it is registered, so moving a line changes which
    // component sees another's changes in the same frame.
    OnFrame([&c](double) { c.storeNotice.Update(); });
    // Paints themed components made since the last frame. The elements themed during construction
    // get their first paint here, unless a theme switch has repainted them already.
    OnFrame([&c](double) { c.themes.themer.Update(); });
    OnFrame([&c](double) { c.shop.Update(); });
    OnFrame([&c](double) { c.gameUI.Update(); });
    // After the clock's reading, so a pause taken here starts where the clock stopped.
    OnFrame([&c](double) { c.navigation.HoldClock(); });
    OnFrame([&c](double) { c.onboarding.Update(); });
    OnFrame([&c](double) {
        // Both tutorials share one piece of work, which keeps the replayable one ahead of the
        // manager.
        c.tutorial.Update();
        c.tutorialManager.Update();
    });
    OnFrame([&c](double dt) { c.dialogs.Update(dt); });
    OnFrame([&c](double) { c.gameUI.zoom.Update(); });
    OnFrame([&c](double dt) { c.gameUI.board.Update(dt); });
    // Runs on the fixed step, so the win animations advance by equal amounts at any frame rate.
    OnFixedStep([&c] { c.gameUI.board.winAnimations.FixedStep(); });
    OnFrame([&c](double dt) {
        // Updated on every frame, even when the answer is false, so the confetti learns that it
        // should stop. It needs the dialog to be active as well as its own element, as the element
        // alone can stay switched on inside a closed dialog.
        c.confetti.Update(dt, c.dialogs.confetti.active() && c.dialogs.dialog.active());
    });
    OnFrame([&c](double dt) { c.calendar.Update(dt); });
    OnFrame([&c](double) { c.unscaledTime.Update(); });
    OnFrame([&c](double) { c.winSmoke.Update(); });
    OnFrame([&c](double dt) { c.collection.Update(dt); });
    OnFrame([&c](double dt) { c.events.Update(dt); });
    OnFrame([&c](double) { c.spinWheel.Update(); });
    // Captures the scene as well, because the preferences belong to the platform and not to the
    // components.
    OnFrame([&c, this](double dt) { c.analytics.Update(dt, platform_.prefs); });
    // Passes the step's constant length rather than a frame's time, so the bar moves alike on slow
    // and fast devices.
    OnFixedStep([&c] { c.tapToMultiply.FixedStep(kFixedStep); });
    OnFrame([&c](double dt) {
        c.gameUI.homeRow.Update(dt);
        c.gameUI.tabs.Update(dt);
        c.help.Update(dt);
    });
}

// Defined in this file because deleting the components needs their full type, which is declared
// only here.
Scene::~Scene() = default;

StateFields Scene::State() const {
    StateFields out;
    // The reporters write into the same fields in list order, and each sees what the earlier ones
    // have put there.
    for (const StateReport* report : stateReports_) report->ReportState(out);
    return out;
}

// Starts what the constructor has built, in an order that matters: the remote settings come before
// the events list, and the game before the statistics. A second call does nothing.
void Scene::Start() {
    if (started_) return;
    // Set before the work begins, so a call made from inside one of the starts below returns at
    // once.
    started_ = true;
    Components& c = *components_;
    languages_.Start();
    c.settings.LoadSettings();
    c.shop.Start();
    c.economy.Start();
    c.dialogs.Start();
    c.ads.Start();
    c.analytics.Start(platform_.prefs, platform_.clock);
    // Shows the settings rows of the themes already owned. The selected theme itself was applied
    // when the themer was built.
    c.themes.themer.Start();
    // Gives the notice one pass before the first frame, ahead of its regular update.
    c.storeNotice.Update();
    c.loading.ShowVersion(platform_.appInfo.Version());
    c.leaderboards.Start();
    // The remote configuration reaches the device with the launch; an event it announces wipes
    // the ladder before the list is first laid out.
    c.remoteConfig.ApplyRemoteSettings(platform_.remoteConfig);
    // The controller's first restart loads the statistics; the screen's first fill comes after.
    c.gameUI.Start();
    // Follows the controller's start, so the tutorial finds the game already set up.
    c.tutorial.Start();
    c.calendar.Initialise(platform_.clock.Now());
    c.events.Initialise();
    c.stats.Start();
    c.dailyBonus.Start();
}

void Scene::Quit() {
    components_->gameUI.OnApplicationQuit();
}

void Scene::Focus(bool hasFocus) {
    components_->gameUI.OnApplicationFocus(hasFocus);
}

// Order within a frame: due timers, tweens, the registered work, the motion kit, then the fixed
// steps, and the input last.
void Scene::Update(double dt) {
    // A clock set back must not run timers or tweens backwards, so a negative time counts as none.
    if (dt < 0) dt = 0;
    // Goes before the tweens, so one that a due timer starts is already there when the tweener
    // updates.
    scheduler_.Advance(dt);
    tweener_.Update(dt);
    for (auto& work : frameWork_) work(dt);
    // After all of it, so an element switched on this frame opens with its motion's first values.
    components_->animKit.Update(dt);
    // Sums all the time since the scene was made and is not reset; the number of steps already run
    // is kept apart, so no remainder is lost between frames.
    fixedElapsed_ += dt;
    // Whole steps owed so far: after 2.5 steps' worth of time this is 2, and the half is carried
    // on. The small addition covers rounding in the sum, so 2.9999999999 steps count as 3 instead
    // of being cut to 2.
    const auto due = static_cast<std::int64_t>(fixedElapsed_ / kFixedStep + 1e-9);
    // A short frame may run no step, and a long one runs as many as it owes: with 3 done and 5
    // due, the work runs twice.
    while (fixedSteps_ < due) {
        ++fixedSteps_;
        for (auto& work : fixedWork_) work();
    }
    // Closed last, so the frame work and the fixed steps above can still read this frame's input.
    input_.EndFrame();
}

}  // namespace sapper
