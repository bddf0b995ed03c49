/*
 * Describes the grid of company tax profiles, stored in the main database, and supplies the
 * choices its columns offer. Short lists are written in the constructor or generated as number
 * ranges, but legal nature and tax classification come from code files and are filled later by
 * PreencheEscolhas. ArquivosDeCodigos names those same files to the base form. The constructor,
 * ArquivosDeCodigos and PreencheEscolhas therefore have to agree on field names and files whenever
 * one of them changes.
 */
#include "registers/forms/CadastroPerfisEmpresas.h"

#include "datamodules/uDMPrincipal.h"
#include "database/TabelasDeCodigos.h"

namespace {

// Builds choices for a run of whole numbers, both ends included, with the same text as code and as
// label. DeAte(1, 3) gives 1, 2 and 3, and DeAte(0, 1) gives 0 and 1. If de is greater than ate
// the loop does not run and the list is empty.
QList<QPair<QString, QString>> DeAte(int de, int ate) {
  QList<QPair<QString, QString>> escolhas;
  for (int i = de; i <= ate; ++i) escolhas.append({QString::number(i), QString::number(i)});
  return escolhas;
}

}  // namespace

TCadastroPerfisEmpresas::TCadastroPerfisEmpresas(QWidget* parent) : TFormCadastro(parent) {
  setObjectName(QStringLiteral("CadastroPerfisEmpresas"));
  DefineTitulo(QStringLiteral("Perfis das Empresas"));
  // Shared by the two columns that store the letters N and S; the columns built with DeAte(0, 1)
  // store digits instead, so the two lists cannot be swapped.
  const QList<QPair<QString, QString>> naoSim = {{QStringLiteral("N"), QStringLiteral("N")},
                                                 {QStringLiteral("S"), QStringLiteral("S")}};
  TVisaoDoCadastro& visao = VisaoDoCadastro();
  visao.Nome = QStringLiteral("cxGrid1DBTableView1");
  visao.Acrescenta(QStringLiteral("CODIGO"), QStringLiteral("Codigo"), TEditorDaColuna::Texto, 70);
  visao.Acrescenta(QStringLiteral("DESCRICAO"), QStringLiteral("Descricao"), TEditorDaColuna::Texto, 220);
  // Sugestoes holds plain texts with no separate code, unlike Escolhas, so the number at the start
  // of each line is part of the text itself.
  visao.Acrescenta(QStringLiteral("PORTEEMPRESA"), QStringLiteral("Porte da Empresa"), TEditorDaColuna::Sugestoes, 200)
      .Sugestoes = {QStringLiteral("1. Microempresa."), QStringLiteral("2. Empresa de Pequeno Porte."),
                    QStringLiteral("3. Empresa/orgão não classificados nos itens anteriores."),
                    QStringLiteral("4. Microempreendedor Individual.")};
  // Added without choices: PreencheEscolhas assigns them from the tax classification file.
  visao.Acrescenta(QStringLiteral("ESOCIALCLASSTRIB"), QStringLiteral("Classif.Tributaria"), TEditorDaColuna::Escolhas,
                   260);
  visao.Acrescenta(QStringLiteral("TIPOIDENTIFICADOR"), QStringLiteral("Tipo Identificador RAIS"),
                   TEditorDaColuna::Escolhas, 140)
      .Escolhas = {{QStringLiteral("1"), QStringLiteral("1 CNPJ")},
                   {QStringLiteral("3"), QStringLiteral("3 CEI")},
                   {QStringLiteral("4"), QStringLiteral("4 CPF")}};
  // Also left without choices here; its list comes from the legal nature file in PreencheEscolhas.
  visao.Acrescenta(QStringLiteral("NATJURIDIC"), QStringLiteral("Natureza Jurídica"), TEditorDaColuna::Escolhas, 260);
  visao.Acrescenta(QStringLiteral("TIPOTRIBUTACAO"), QStringLiteral("Tipo da Tributação"), TEditorDaColuna::Escolhas,
                   220)
      .Escolhas = {{QStringLiteral("1"), QStringLiteral("1. Lucro Real")},
                   {QStringLiteral("2"), QStringLiteral("2. Presumido")},
                   {QStringLiteral("3"), QStringLiteral("3. Simples - ME")},
                   {QStringLiteral("4"), QStringLiteral("4. Simples - EPP")},
                   {QStringLiteral("5"), QStringLiteral("5. Micro Empreendedor Individual - MEI")},
                   {QStringLiteral("6"), QStringLiteral("6. Empregador Domestico")}};
  visao.Acrescenta(QStringLiteral("OPTASIMPLES"), QStringLiteral("Optante SIMPLES"), TEditorDaColuna::Sugestoes, 130)
      .Sugestoes = {QStringLiteral("1 - não optante;"), QStringLiteral("2 - optante;")};
  // The column is kept in a reference because its list is made in two steps: the range 1 to 3
  // first, then one more entry placed ahead of it. The result is four choices, "(vazio)", 1, 2 and
  // 3, in that order.
  TColunaDaVisao& simples = visao.Acrescenta(QStringLiteral("EMPSIMPLESTIPOTRIBUTINSS"),
                                             QStringLiteral("Tipo Tributação INSS no SIMPLES"), TEditorDaColuna::Escolhas,
                                             180);
  simples.Escolhas = DeAte(1, 3);
  simples.Escolhas.prepend({QString(), QStringLiteral("(vazio)")});
  // Four choices, 0 to 3, whereas the two columns after it accept only 0 and 1.
  visao.Acrescenta(QStringLiteral("INDCOOP"), QStringLiteral("É Cooperativa"), TEditorDaColuna::Escolhas, 100).Escolhas =
      DeAte(0, 3);
  visao.Acrescenta(QStringLiteral("INDCONSTR"), QStringLiteral("É Construtora"), TEditorDaColuna::Escolhas, 100)
      .Escolhas = DeAte(0, 1);
  visao.Acrescenta(QStringLiteral("INDDESFOLHA"), QStringLiteral("Desoneração da Folha"), TEditorDaColuna::Escolhas, 130)
      .Escolhas = DeAte(0, 1);
  visao.Acrescenta(QStringLiteral("INDENTIEDUCAT"), QStringLiteral("Entidade Educativa"), TEditorDaColuna::Escolhas, 120)
      .Escolhas = naoSim;
  visao.Acrescenta(QStringLiteral("INDENTTRABTEMP"), QStringLiteral("Empresa de Trabalho Temporário (Lei n° 6.019/1974)"),
                   TEditorDaColuna::Escolhas, 220)
      .Escolhas = naoSim;
  visao.Acrescenta(QStringLiteral("COD_FPAS"), QStringLiteral("Codigo FPAS"), TEditorDaColuna::Texto, 90);
  visao.Acrescenta(QStringLiteral("INSSTAXAEMPRESA1"), QStringLiteral("INSS Parte da Empresa %"), TEditorDaColuna::Taxa,
                   140);
  visao.Acrescenta(QStringLiteral("CODTERCEIR"), QStringLiteral("Código Outras Entidades"), TEditorDaColuna::Texto, 140);
  visao.Acrescenta(QStringLiteral("TAXATERCEIROS1"), QStringLiteral("Taxa Sobre Outras Entidades"),
                   TEditorDaColuna::Taxa, 150);
  visao.Acrescenta(QStringLiteral("USAPROLABORE"), QStringLiteral("Retirada Pro-Labore"), TEditorDaColuna::Marca, 120);
  visao.Acrescenta(QStringLiteral("CALCAUTOMATICOS"), QStringLiteral("Calcula INSS, FGTS e IRRF"),
                   TEditorDaColuna::Marca, 150);
  visao.Acrescenta(QStringLiteral("FGTSCENTRALIZADORA"), QStringLiteral("Centralizadora FGTS"),
                   TEditorDaColuna::Escolhas, 150)
      .Escolhas = {{QStringLiteral("0"), QStringLiteral("0 Nao Centraliza")},
                   {QStringLiteral("1"), QStringLiteral("1 Centralizadora")},
                   {QStringLiteral("2"), QStringLiteral("2 Centralizada")}};
  visao.Acrescenta(QStringLiteral("FGTSACRESCIMO"), QStringLiteral("% de Acrescimo no FGTS"), TEditorDaColuna::Taxa, 140);
  visao.Acrescenta(QStringLiteral("INSSCODRECOLHIMENTO"), QStringLiteral("INSS Cod.Recolhimento"),
                   TEditorDaColuna::Texto, 140);
  // These seven fields belong to the view but start hidden. They use the default editor and width
  // of Acrescenta. Their titles are plain ASCII, which fromLatin1 reads correctly; an accented
  // title in this UTF-8 source would need fromUtf8, as in the other forms' loops.
  for (const auto& [campo, titulo] :
       {std::pair{"IRPJCODRECOLHIMENTO", "IRPJ Cod.Recolhimento"}, std::pair{"CSLLCODRECOLHIMENTO", "CSLL Cod.Recolhimento"},
        std::pair{"PISCODRECOLHIMENTO", "PIS Cod.Recolhimento"}, std::pair{"COFINSCODRECOLHIMENTO", "COFINS Cod.Recolhimento"},
        std::pair{"ISSCODRECOLHIMENTO", "ISS Cod.Recolhimento"}, std::pair{"IRPJALIQUOTA1", "IRPJ Aliquota 1"},
        std::pair{"IRPJALIQUOTA2", "IRPJ Aliquota 2"}})
    visao.Acrescenta(QString::fromLatin1(campo), QString::fromLatin1(titulo)).Oculta = true;
  AcrescentaAuditoria(visao);
  // Both columns have to exist by now, because the pointers returned by ColunaDaVisao are
  // dereferenced unchecked.
  ExigeTexto(*ColunaDaVisao(QStringLiteral("CODIGO")), QStringLiteral("Erro: Codigo "));
  ExigeTexto(*ColunaDaVisao(QStringLiteral("DESCRICAO")), QStringLiteral("Erro: Nome "));
}

// Must list each file that PreencheEscolhas reads, so a new coded column means a change in both
// methods.
QStringList TCadastroPerfisEmpresas::ArquivosDeCodigos() const {
  return {kTabelaNaturezaJuridica, kTabelaClassificacaoTributaria};
}

bool TCadastroPerfisEmpresas::AbreTabelasDoModulo() {
  return DMPrincipal().AbreTabelas();
}

TTabela* TCadastroPerfisEmpresas::TabelaDoCadastro() { return &DMPrincipal().TabelaCadPerfisEmpresa(); }

TCursorDeDados* TCadastroPerfisEmpresas::PesquisaDoCadastro() { return &DMPrincipal().TabelaPesquisaCadPerfisEmpresa(); }

// Each list is assigned, not appended, so running this again replaces the choices instead of
// doubling them. The columns are found by field name and used without a null test, so NATJURIDIC
// and ESOCIALCLASSTRIB must keep the names given in the constructor.
void TCadastroPerfisEmpresas::PreencheEscolhas() {
  ColunaDaVisao(QStringLiteral("NATJURIDIC"))->Escolhas = EscolhasDasLinhas(LinhasDoArquivo(kTabelaNaturezaJuridica));
  ColunaDaVisao(QStringLiteral("ESOCIALCLASSTRIB"))->Escolhas =
      EscolhasDasLinhas(LinhasDoArquivo(kTabelaClassificacaoTributaria));
}
