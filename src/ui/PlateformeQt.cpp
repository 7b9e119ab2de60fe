/*
 * Gives the game its timers, waits, background work, clocks and message boxes through Qt. Timer
 * actions and the ends of background work are run from the event loop, each with an AppelAuJeu
 * alive around the call. Waiting and pumping events can therefore run other game code before they
 * return.
 */
#include "ui/PlateformeQt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <ctime>

#include "platform/AppelAuJeu.h"
#include "ui/Texte.h"

namespace {

// The flag vivante_ is shared so that it outlives the object: declenche() reads it to learn
// whether the action destroyed the timer it was called from.
class MinuterieQt : public Minuterie {
public:
    explicit MinuterieQt(std::function<void()> action) : action_(std::move(action)), timer_(new QTimer) {
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] { declenche(); });
    }

    // The action may destroy its own timer (a player leaving the game it ends): the Qt timer
    // then goes once its signal is over.
    ~MinuterieQt() override {
        *vivante_ = false;
        timer_->stop();
        if (enAction_)
            timer_->deleteLater();
        else
            delete timer_;
    }

    void demarre(int intervalleMs, bool periodique) override {
        timer_->setSingleShot(!periodique);
        timer_->start(intervalleMs);
    }
    void arrete() override { timer_->stop(); }
    bool estActive() const override { return timer_->isActive(); }

private:
    void declenche() {
        // Local copies, because the action may destroy this object and its members while it is
        // still running.
        const auto vivante = vivante_;
        const auto action = action_;
        AppelAuJeu appel;
        enAction_ = true;
        action();
        // Once the object is gone, enAction_ may no longer be written.
        if (*vivante) enAction_ = false;
    }

    std::function<void()> action_;
    QTimer* timer_;
    bool enAction_ = false;
    std::shared_ptr<bool> vivante_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<Minuterie> PlateformeQt::creeMinuterie(std::function<void()> action) {
    return std::make_unique<MinuterieQt>(std::move(action));
}

void PlateformeQt::traiteMessagesEnAttente() { QCoreApplication::processEvents(); }

// Blocks the caller but not the program: the local loop goes on handling events, so timers fire
// and windows repaint meanwhile.
void PlateformeQt::attend(int millisecondes) {
    QEventLoop boucle;
    QTimer::singleShot(millisecondes, &boucle, &QEventLoop::quit);
    boucle.exec();
}

void PlateformeQt::enArrierePlan(std::function<void()> travail, std::function<void()> fini) {
    // The work runs on another thread and must not touch widgets. Its end is queued to the
    // application object, so fini runs in that object's thread, once its event loop gets to it.
    travaux_.start([travail = std::move(travail), fini = std::move(fini)] {
        travail();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [fini] {
                AppelAuJeu appel;
                fini();
            },
            Qt::QueuedConnection);
    });
}

// A steady clock ignores changes of the system time: good for measuring durations, not for telling
// the hour.
std::chrono::steady_clock::time_point PlateformeQt::maintenant() const { return std::chrono::steady_clock::now(); }

std::tm PlateformeQt::heureLocale() const {
    const std::time_t t = std::time(nullptr);
    std::tm resultat{};
    // Fills the caller's own structure, where localtime would return a buffer shared between
    // threads.
    localtime_r(&t, &resultat);
    return resultat;
}

void PlateformeQt::information(const std::string& texte, const std::string& titre) {
    QMessageBox::information(fenetre_, qtexte(titre), qtexte(texte));
}

bool PlateformeQt::question(const std::string& texte, const std::string& titre) {
    // Closing the box without choosing counts as No.
    return QMessageBox::question(fenetre_, qtexte(titre), qtexte(texte), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool PlateformeQt::avertissement(const std::string& texte, const std::string& titre) {
    return QMessageBox::warning(fenetre_, qtexte(titre), qtexte(texte), QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

void PlateformeQt::erreur(const std::string& texte) {
    QMessageBox::critical(fenetre_, QCoreApplication::applicationName(), qtexte(texte));
}
