/*
 * Describes the two views of the event register as data: a read-only list and an editable card of
 * the current row. Small helpers build the choice lists and the choice columns, and both views
 * take their eSocial status choices from StatusESocial. The card's groups are kept apart from its
 * columns and refer to them by field name, so the order of the card's columns decides what each
 * group contains.
 */
#include "registers/forms/VisoesDosEventos.h"

namespace {

using TEscolhas = QList<QPair<QString, QString>>;

// Uses each code as both stored value and shown text, so "11" becomes the pair {"11", "11"}. The
// order given is the order of the choices.
TEscolhas Codigos(const QStringList& codigos) {
  TEscolhas escolhas;
  for (const QString& c : codigos) escolhas.append({c, c});
  return escolhas;
}

// Adds a choice column 250 wide and returns it by reference, so that the caller can still change
// its width or hide it in the same statement. The list is taken by value and moved in, which
// spares a second copy.
TColunaDaVisao& Escolha(TVisaoDoCadastro& v, const QString& campo, const QString& titulo, TEscolhas escolhas) {
  TColunaDaVisao& c = v.Acrescenta(campo, titulo, TEditorDaColuna::Escolhas, 250);
  c.Escolhas = std::move(escolhas);
  return c;
}

// One list for both the vacation and the 13th-salary averages, so the two columns cannot drift
// apart.
TEscolhas Medias() {
  return {{"0", "0: Não Faz Média"}, {"1", "1: Média Por Valor"}, {"2", "2: Média Por Quantidade"},
          {"3", "3: Usa Ultimo Valor"}};
}

}  // namespace

TVisaoDoCadastro VisaoDaListaDeEventos() {
  TVisaoDoCadastro v;
  v.Nome = QStringLiteral("cxGridEventosDBTableView1");
  v.Acrescenta("CODIGO", "Código", TEditorDaColuna::Texto, 60);
  v.Acrescenta("DESCRICAO", "Descricao", TEditorDaColuna::Texto, 230);
  // The 130 replaces the width of 250 that Escolha sets.
  Escolha(v, "ESOCIALSTATUS", "Status eSocial", StatusESocial()).Largura = 130;
  v.Acrescenta("IDEVENTO", "IDEVENTO").Oculta = true;
  // Runs after the last Acrescenta so that it reaches every column, the hidden IDEVENTO included;
  // a column added below it would stay editable.
  for (TColunaDaVisao& c : v.Colunas) c.SomenteLeitura = true;
  return v;
}

// The order of the calls is the order of the card's rows, and GruposDoCartaoDeEventos opens its
// groups before named rows. A new field therefore has to be added inside the stretch of the group
// it belongs to.
TVisaoDoCadastro VisaoDoCartaoDeEventos() {
  TVisaoDoCadastro v;
  v.Nome = QStringLiteral("cxGrid1DBCardViewEventos");
  v.Tipo = TTipoDaVisao::Cartoes;
  v.Cartoes = TCartoesDaVisao::LinhaAtual;
  // Shorthand for the check-mark columns, all 60 wide.
  const auto marca = [&v](const QString& campo, const QString& titulo) {
    v.Acrescenta(campo, titulo, TEditorDaColuna::Marca, 60);
  };
  v.Acrescenta("CODIGO", "Codigo", TEditorDaColuna::Texto, 80);
  v.Acrescenta("DESCRICAO", "Descricao", TEditorDaColuna::Texto, 300);
  Escolha(v, "TIPO", "Tipo", {{"S", "Salario"}, {"P", "Provento"}, {"D", "Desconto"}});
  v.Acrescenta("TABELADERUBRICAS", "Tabela de Rubricas", TEditorDaColuna::Texto, 120);
  // Created with an empty choice list: this function supplies no options for it, nor for
  // CLASSESOCIAL below.
  Escolha(v, "CLASSERESC", "Classe p/Rescisao", {});
  Escolha(v, "INATIVO", "Inativo", {{"S", "Sim"}, {"N", "Não"}});
  // eSocial
  Escolha(v, "ESOCIALSTATUS", "Status eSocial", StatusESocial());
  Escolha(v, "CLASSESOCIAL", "Natureza da Rubrica eSocial", {});
  Escolha(v, "TIPODERUBRICA", "Tipo de Rubrica eSocial",
          {{"1", "1 - Vencimento, provento ou pensão"}, {"2", "2 - Desconto"}, {"3", "3 - Informativa"},
           {"4", "4 - Informativa dedutora"}});
  v.Acrescenta("INIVALIDADE", "Inicio Validade", TEditorDaColuna::Data, 100);
  v.Acrescenta("FIMVALIDADE", "Fim da Validade", TEditorDaColuna::Data, 100);
  // Incidências
  marca("INSS", "Inss  ");
  marca("IRRF", "IRRF  ");
  marca("FGTS", "Fgts  ");
  marca("SALFAMILIA", "Salario Familia  ");
  Escolha(v, "CODINCIDPREV", "Tipo de Incidência INSS",
          Codigos({"00", "01", "11", "12", "13", "14", "15", "16", "21", "22", "23", "24", "25", "26", "31", "32",
                   "34", "35", "51", "61", "91", "92", "93", "94", "95", "96", "97", "98"}));
  Escolha(v, "CODINCIDIRRF", "Tipo de Incidência IRRF",
          Codigos({"00", "01", "09", "11", "12", "13", "14", "15", "31", "32", "33", "34", "35", "41", "42", "43",
                   "44", "46", "47", "51", "52", "53", "54", "55", "61", "62", "63", "64", "70", "71", "72", "73",
                   "74", "75", "76", "77", "78", "79", "81"}));
  Escolha(v, "CODINCIDFGTS", "Tipo de Incidência FGTS", Codigos({"00", "11", "12", "21", "91"}));
  // Still part of the view, but hidden; the reference returned by Escolha allows that without a
  // variable.
  Escolha(v, "CODINCIDCONTRIBSINDLABORAL", "Tipo de Incidência Contrib.Sind.Laboral",
          Codigos({"00", "11", "31", "91"}))
      .Oculta = true;
  marca("RAIS", "Incide em RAIS  ");
  marca("FERIASTERC", "1/3 Ferias  ");
  marca("E13NARESCI", "Incide Para 13ºNa Rescisão ");
  marca("CODFPAS", "Codigo FPAS");
  // Cálculo
  Escolha(v, "COEFICIENTE", "Coeficiente", {{"T", "Taxa"}, {"H", "Hora"}, {"D", "Dia"}, {"V", "Valor"}});
  v.Acrescenta("FORMULAINICIAL", "Formula Antes de Calcular o Valor", TEditorDaColuna::Texto, 400);
  v.Acrescenta("FORMULA", "Formula Para Valor", TEditorDaColuna::Texto, 400);
  v.Acrescenta("QUANTIDADE", "Quantidade", TEditorDaColuna::Taxa, 100);
  marca("PEDEQUANTI", "Pedir Quantidade/Valor  ");
  Escolha(v, "MEDIAFERIA", "Media Ferias", Medias());
  Escolha(v, "MEDIA13SAL", "Media 13ºSalario", Medias());
  v.Acrescenta("OBSERVACAO", "Observacao", TEditorDaColuna::Memo, 400);
  // Status (hidden)
  for (const char* campo : {"ESOCIALDATASTATUS", "ESOCIALIDXML", "ESOCIALRECIBO"})
    v.Acrescenta(QLatin1String(campo), QLatin1String(campo)).Oculta = true;
  return v;
}

// Each group runs from its first field to the next group's first field: "Incidências" starts at
// INSS and ends before COEFICIENTE. Rows ahead of ESOCIALSTATUS, such as CODIGO and TIPO, belong
// to no group. Renaming or moving one of these three fields in the card means revising this list.
QList<TGrupoDoCartao> GruposDoCartaoDeEventos() {
  return {{QStringLiteral("eSocial"), QStringLiteral("ESOCIALSTATUS")},
          {QStringLiteral("Incidências"), QStringLiteral("INSS")},
          {QStringLiteral("Cálculo"), QStringLiteral("COEFICIENTE")}};
}
