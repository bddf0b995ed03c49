/*
 * Builds the column layout of the tax-band grid, joining each field to its title, editor and
 * width.
 */
#include "registers/forms/VisaoDasFaixas.h"

TVisaoDoCadastro VisaoDasFaixas() {
  TVisaoDoCadastro v;
  v.Nome = QStringLiteral("cxGrid1DBTableView1");
  v.Agrupamento = {QStringLiteral("DATA"), QStringLiteral("TIPO")};
  v.Acrescenta("DATA", "Data", TEditorDaColuna::Data, 100).Oculta = true;
  // Use this reference only until the next Acrescenta, since adding a column may move those
  // already stored.
  TColunaDaVisao& tipo = v.Acrescenta("TIPO", "Tipo", TEditorDaColuna::Escolhas, 200);
  // The left text is the value kept in TIPO, the right one what the user reads: a stored 3 shows
  // as "3 Fundo de Garantia FGTS".
  tipo.Escolhas = {{"1", "1 Imposto de Renda IRRF"},
                   {"2", "2 Previdencia Social INSS"},
                   {"3", "3 Fundo de Garantia FGTS"},
                   {"4", "4 Salario Familia"}};
  tipo.Oculta = true;
  v.Acrescenta("FAIXA", "Faixa", TEditorDaColuna::Giro, 60);
  v.Acrescenta("TETO", "Teto Máximo", TEditorDaColuna::Moeda, 120);
  v.Acrescenta("PERCENTUAL", "Percentual", TEditorDaColuna::Taxa, 90);
  v.Acrescenta("DEDUCAO", "Dedução", TEditorDaColuna::Moeda, 110);
  v.Acrescenta("DEPENDENTE", "Vl.Por Dependente", TEditorDaColuna::Moeda, 120);
  v.Acrescenta("TETOFINAL", "Calcula Pelo Teto Final", TEditorDaColuna::Marca, 150);
  return v;
}
