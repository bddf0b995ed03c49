#pragma once

class QWidget;

// What F1 opens in the preview: the engine's help file does not exist here,
// so the manual's page on printouts (docs/relatorios.md, built into the
// program) shows at its paragraph on the preview. One window at a time,
// beside the preview, closed with Esc.
QWidget* AbreAjudaDaVisualizacao(QWidget* dono);
