#include <gtest/gtest.h>

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include "ui/FichierDeReprise.h"

namespace {

std::string dans(const QTemporaryDir& dossier, const char* nom) {
    return QFile::encodeName(dossier.filePath(QString::fromLatin1(nom))).toStdString();
}

}  // namespace

// Programs running side by side keep their games in progress apart; a place is free again once
// its program has ended.
TEST(FichierDeReprise, ChaqueProgrammeEnCoursASonFichier) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    auto premier = std::make_unique<FichierDeReprise>(dossier.path());
    const FichierDeReprise second(dossier.path());
    EXPECT_EQ(premier->chemin(), dans(dossier, "partie-en-cours.jss"));
    EXPECT_EQ(second.chemin(), dans(dossier, "partie-en-cours-2.jss"));

    premier.reset();
    EXPECT_EQ(FichierDeReprise(dossier.path()).chemin(), dans(dossier, "partie-en-cours.jss"));
    EXPECT_TRUE(FichierDeReprise(QString()).chemin().empty());
}

// The game of a program that died is taken by the next program to start, which offers it, even
// when a place before it is free; the game of a program still running is not.
TEST(FichierDeReprise, LaPartieDUnProgrammeMortEstReprise) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const auto ecrit = [&](const char* nom, const QByteArray& contenu) {
        QFile fichier(dossier.filePath(QString::fromLatin1(nom)));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    };
    const FichierDeReprise enCours(dossier.path());  // place 1, still running
    ecrit("partie-en-cours.jss", "partie");
    // A program that took place 3 and died without unlocking it: a lock as this program writes
    // one, in the name of a process that has ended.
    QProcess fini;
    fini.start(QStringLiteral("true"), {});
    ASSERT_TRUE(fini.waitForStarted(10000));
    const qint64 pidFini = fini.processId();
    ASSERT_TRUE(fini.waitForFinished(10000));
    QByteArray verrou;
    {
        QLockFile modele(dossier.filePath(QStringLiteral("modele.lock")));
        ASSERT_TRUE(modele.tryLock(0));
        QFile lu(dossier.filePath(QStringLiteral("modele.lock")));
        ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
        verrou = lu.readAll();
    }
    ASSERT_GT(pidFini, 0);
    verrou = QByteArray::number(pidFini) + verrou.mid(verrou.indexOf('\n'));
    ecrit("partie-en-cours-3.jss.lock", verrou);
    ecrit("partie-en-cours-3.jss", "partie");

    // A program that opens a file or plays on the network does not offer that game: it takes a
    // place without one and leaves the game to the next program that offers it.
    const FichierDeReprise sansReprise(dossier.path(), FichierDeReprise::PartieLaissee::Laissee);
    EXPECT_EQ(sansReprise.chemin(), dans(dossier, "partie-en-cours-2.jss"));

    const FichierDeReprise suivant(dossier.path());
    EXPECT_EQ(suivant.chemin(), dans(dossier, "partie-en-cours-3.jss"));
    EXPECT_EQ(FichierDeReprise(dossier.path()).chemin(), dans(dossier, "partie-en-cours-4.jss"));
}
