#ifndef FIGURES_H
#define FIGURES_H

// The five figures of the table benchmark; each returns the process's exit
// code (0 when it could be measured, whether or not its goal is met).
int SnapshotFrameFigure(int runs);
int WholeHandFigure(int thinkMs);
enum class MemoryFigure { Texas, Omaha, Reference };
int TableMemoryFigure(MemoryFigure which);
int IdleFigure(int seconds);
int StartUpFigure(int runs);
// The child processes the start-up figure times.
int LoginWindowChild();
int TrivialWindowChild();
int LobbyAfterLoginChild();

#endif
