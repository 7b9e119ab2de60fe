#pragma once

#include <string>

#include "events/Statistiques.h"

// The statistics of the user's games kept between runs, in a small file among his data holding
// the statistics record. A damaged file never stops the program: the statistics start again from
// zero, the file is set aside so that the user is told once, and the next game writes a new one.
class StatistiquesSauvees {
public:
    explicit StatistiquesSauvees(std::string fichier = {}) : fichier_(std::move(fichier)) {}

    // Reads the file into the statistics. No file (or no name): fresh statistics. A file that is
    // not one intact record: fresh statistics, the file set aside, and false: the caller tells
    // the user (text 3964).
    [[nodiscard]] bool charge(Statistiques& statistiques);
    // Writes the record when it differs from the one last read or written. Another program
    // running beside this one may have counted games in the file since: they are kept, the games
    // counted here added to them, and the statistics given become that sum. A failure leaves the
    // statistics as they are and is kept in `erreur`; the next change tries again. True when the
    // file holds the record.
    bool sauveSiChangees(Statistiques& statistiques);

    const std::string& fichier() const { return fichier_; }
    // Why the last write failed, in the user's language; empty after a write that succeeded.
    const std::string& erreur() const { return erreur_; }
    // Where a damaged file is set aside.
    std::string fichierEndommage() const { return fichier_ + ".endommage"; }

private:
    enum class Lecture { Absent, Intact, Endommage };
    Lecture lit(Statistiques& statistiques) const;

    std::string fichier_;
    // The record last read or written.
    Statistiques connues_;
    std::string erreur_;
};
