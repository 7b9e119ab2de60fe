#include "ui/FichierDeReprise.h"

#include <QDir>
#include <QFile>

namespace {

// How many programs may keep a game in progress at once.
constexpr int PLACES = 9;

}  // namespace

FichierDeReprise::FichierDeReprise(const QString& dossier, PartieLaissee partieLaissee) {
    if (dossier.isEmpty() || !QDir().mkpath(dossier)) return;
    const auto fichier = [&](int place) {
        return QDir(dossier).filePath(place == 1 ? QStringLiteral("partie-en-cours.jss")
                                                 : QStringLiteral("partie-en-cours-%1.jss").arg(place));
    };
    // A place with a game left by a program that died first, so that it is offered; then any, but
    // one with a game that is not offered, which would be written over.
    const bool offerte = partieLaissee == PartieLaissee::Offerte;
    for (const bool avecUnePartie : {true, false})
        for (int place = 1; place <= PLACES; ++place) {
            const QString chemin = fichier(place);
            if (avecUnePartie ? !offerte || !QFile::exists(chemin) : !offerte && QFile::exists(chemin)) continue;
            auto verrou = std::make_unique<QLockFile>(chemin + QStringLiteral(".lock"));
            // A program may play for hours: only a lock whose process is gone is stale.
            verrou->setStaleLockTime(0);
            if (!verrou->tryLock(0)) continue;
            verrou_ = std::move(verrou);
            chemin_ = QFile::encodeName(chemin).toStdString();
            return;
        }
}
