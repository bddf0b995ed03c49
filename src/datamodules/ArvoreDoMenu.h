#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "datamodules/ArqMenus.h"

// One entry of the main menu or of the quick-access menu: a submenu when it has
// items, otherwise a command (or, for a few informational entries, none).
struct TItemDeMenu {
  QString Texto;
  std::optional<TComando> Comando;
  QList<TItemDeMenu> Itens;
  QString Atalho;       // "Ctrl+L"
  int NivelExigido = 0;  // runs only when TemPermissao(NivelExigido, "SEM BIP") allows it
  bool Visivel = true;   // a hidden entry is built but not shown
  bool Informativo = false;
};

// The menu bar of the main window, top items first, as the edition of the
// program lays it out.
const QList<TItemDeMenu>& ItensDoMenuPrincipal();
// The quick-access menu ("Acesso Rápido" and the home screen's right click).
const QList<TItemDeMenu>& ItensDoMenuRapido();
