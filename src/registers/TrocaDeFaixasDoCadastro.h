#pragma once

#include <QVariant>
#include <functional>

#include "registers/RespostasDaTela.h"

// The exchange buttons of the tax-band register, for privileged users.

// "Exportar": "Exportar todas as datas?" ("N" by default); "S" writes every
// table, any other answer only the tables of `dataDaFaixaAtual` (the DATA of
// the band the register stands on). The screen answers through `confirma`
// (true is "S").
bool ExportaFaixasDoCadastro(const QVariant& dataDaFaixaAtual, const std::function<bool(const QString&)>& confirma);
// "Importar": a file choice offering "Tabela1*.XML" ("*.xml"); the chosen file
// goes to the tax-band import, a cancelled choice imports nothing.
bool ImportaFaixasDoCadastro(const TEscolheArquivo& escolhe);
