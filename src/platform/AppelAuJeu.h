#pragma once

// Counts the calls into the game that are running: from timers, from the user's actions and from
// the network's receipts. A game may be replaced while one of its own calls waits in a nested
// event loop (a message box, a replay pause, the messages let through while it shows what
// happened); the old table is then destroyed only once no such call is left.
class AppelAuJeu {
public:
    AppelAuJeu() { ++profondeur_; }
    ~AppelAuJeu() { --profondeur_; }
    AppelAuJeu(const AppelAuJeu&) = delete;
    AppelAuJeu& operator=(const AppelAuJeu&) = delete;
    static int profondeur() { return profondeur_; }

private:
    static inline int profondeur_ = 0;
};
