#pragma once

class QTreeView;

// Sizes a grid for at most `linhas` rows (fewer when it shows fewer): the rows,
// the header, the frame and a horizontal scroll bar. The new height; 0 without a grid.
int AjustaAlturaDaGrade(QTreeView* grade, int linhas);
