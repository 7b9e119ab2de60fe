#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <string>

// The file where this run of the program keeps its game in progress, among the user's data. Each
// running program holds its own, locked for as long as it runs: two programs open at once never
// write over each other's game, nor offer to resume a game that another one is still playing. The
// file of a program that died is free again (its lock names a process that no longer runs), and
// the next program to start takes it and offers its game.
class FichierDeReprise {
public:
    // Whether this run offers a game left by a program that died (it starts a local game), or
    // keeps its hands off it (it opens a file, joins or hosts a network game), for a later run.
    enum class PartieLaissee { Offerte, Laissee };

    explicit FichierDeReprise(const QString& dossier, PartieLaissee partieLaissee = PartieLaissee::Offerte);

    // Empty when no file could be taken (no folder, every place held).
    const std::string& chemin() const { return chemin_; }

private:
    std::unique_ptr<QLockFile> verrou_;
    std::string chemin_;
};
