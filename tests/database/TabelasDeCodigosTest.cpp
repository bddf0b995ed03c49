/*
 * Checks the reading of code tables, text files in Windows-1252 that hold one "value|description"
 * entry per line. The first cases split lines held in memory; the later ones write files into
 * temporary folders and read them back, covering line breaks, lookup in the base folder, the
 * shipped lists and the copying of absent ones. The base folder is global state in BDPrincipal(),
 * so a case that redirects it saves the old value and restores it at its end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "database/TabelasDeCodigos.h"
#include "foundation/BDPrincipal.h"
#include "foundation/Cp1252.h"
#include "foundation/ErroDeArquivo.h"
#include "foundation/Globais.h"

namespace {

// WriteOnly truncates, so a second call on the same path replaces the content. Without the Text
// flag the bytes, CR LF included, reach the disk unchanged, and the destructor closes the file
// before a test reads it. A failed ASSERT_TRUE leaves only this helper; the calling test carries
// on.
void Escreve(const QString& caminho, const QByteArray& conteudo) {
  QFile arquivo(caminho);
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write(conteudo);
}

// A file that can't be opened gives the same empty array as an empty file, so compare the result
// with non-empty content.
QByteArray Conteudo(const QString& caminho) {
  QFile arquivo(caminho);
  return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

TEST(TabelasDeCodigos, UmaEscolhaPorLinha) {
  const struct {
    QString linha, valor, mostrado;
  } casos[] = {
      {"ABC", "", " ABC"},                  // no "|": empty value, the whole line shown
      {"01|A|B", "01", "01 A|B"},           // further "|" stay in the description
      {"101|Empregado - Geral", "101", "101 Empregado - Geral"},
      {"|Sem codigo", "", " Sem codigo"},
      {"07|", "07", "07 "},
  };
  for (const auto& c : casos) {
    // Only the first "|" splits, and a space takes its place in the shown text: "01|A|B" gives
    // "01" and "01 A|B". An empty value still leaves the leading space.
    const auto [valor, mostrado] = EscolhaDaLinha(c.linha);
    EXPECT_EQ(valor, c.valor) << c.linha.toStdString();
    EXPECT_EQ(mostrado, c.mostrado) << c.linha.toStdString();
  }
}

TEST(TabelasDeCodigos, OcupacoesComTipoOpcional) {
  const struct {
    QString linha, cbo, descricao, tipo;
  } casos[] = {
      {"123456|Desc", "123456", "Desc", ""},
      {"123456|Desc|T", "123456", "Desc", "T"},
      {"123456|Desc|T|U", "123456", "Desc", "T|U"},
      {"Sem barra", "", "Sem barra", ""},
  };
  for (const auto& c : casos) {
    const TOcupacao o = OcupacaoDaLinha(c.linha);
    EXPECT_EQ(o.CBO, c.cbo) << c.linha.toStdString();
    EXPECT_EQ(o.Descricao, c.descricao) << c.linha.toStdString();
    EXPECT_EQ(o.Tipo, c.tipo) << c.linha.toStdString();
  }
  TListaDeOcupacoes lista;
  lista.Carrega({"411005|Auxiliar de escritório", "252210|Contador|O"});
  // Fatal on purpose: the reads below need a current row.
  ASSERT_EQ(lista.Quantidade(), 2);
  // Valor reads the current row, here the last one loaded, 252210; DescricaoDe searches by code
  // instead and gives an empty text for an unknown one.
  lista.Ultimo();
  EXPECT_EQ(lista.Valor("CBO").toString(), "252210");
  EXPECT_EQ(lista.Valor("TIPO").toString(), "O");
  EXPECT_EQ(lista.DescricaoDe("411005"), "Auxiliar de escritório");
  EXPECT_EQ(lista.DescricaoDe("999999"), "");
  // Loading again replaces, never appends.
  lista.Carrega({"848305|Padeiro"});
  EXPECT_EQ(lista.Quantidade(), 1);
}

// The files come from Windows: CP1252 bytes, CR LF or LF, and usually a line
// break after the last line, which is no entry.
TEST(TabelasDeCodigos, LinhasEmCp1252ComQualquerQuebra) {
  QTemporaryDir pasta;
  const QString arquivo = pasta.filePath("t.TXT");
  Escreve(arquivo, ParaCp1252("01|Órgão\r\n02|Ação\n03|Sem quebra no fim") );
  EXPECT_EQ(LeLinhasDeCodigos(arquivo), (QStringList{"01|Órgão", "02|Ação", "03|Sem quebra no fim"}));
  // The blank line in the middle is dropped too, leaving two entries.
  Escreve(arquivo, QByteArray("A|x\r\n\r\nB|y\r\n"));
  EXPECT_EQ(LeLinhasDeCodigos(arquivo), (QStringList{"A|x", "B|y"}));
  EXPECT_THROW(LeLinhasDeCodigos(pasta.filePath("nao existe.TXT")), EErroDeArquivo);
}

// Found in the base folder whatever folder the process stands in.
TEST(TabelasDeCodigos, ResolvidasNaPastaBase) {
  QTemporaryDir base, outra;
  const QString antes = QDir::currentPath();
  const QString pastaAntes = BDPrincipal().PastaBase;
  BDPrincipal().PastaBase = base.path() + "/";
  // A decoy in the current folder: the lookup must still answer false until the base folder has
  // its own file.
  Escreve(outra.filePath(kTabelaTiposDeLotacao), "01|na pasta atual\r\n");
  QDir::setCurrent(outra.path());
  EXPECT_FALSE(ExisteTabelaDeCodigos(kTabelaTiposDeLotacao));
  Escreve(base.filePath(kTabelaTiposDeLotacao), "01|na pasta base\r\n");
  EXPECT_TRUE(ExisteTabelaDeCodigos(kTabelaTiposDeLotacao));
  EXPECT_EQ(LeLinhasDeCodigos(CaminhoDaTabelaDeCodigos(kTabelaTiposDeLotacao)), QStringList{"01|na pasta base"});
  EXPECT_EQ(MensagemDeArquivoFaltando(kTabelaTiposDeLotacao),
            "Erro: Arquivo Tabela 10 - Tipos de Lotacao Tributaria.TXT Não Existe!");
  // Leave the temporary folder before its destructor removes it, since Windows won't delete a
  // process's current directory.
  QDir::setCurrent(antes);
  BDPrincipal().PastaBase = pastaAntes;
}

// A window that offers a list without needing the file: the office's own
// list when the base folder has one, else the shipped copy.
TEST(TabelasDeCodigos, AListaDoEscritorioOuADoPrograma) {
  QTemporaryDir base;
  const QString pastaAntes = BDPrincipal().PastaBase;
  BDPrincipal().PastaBase = base.path() + "/";
  const QStringList doPrograma = LinhasDaTabelaDeCodigos(kTabelaCategorias);
  EXPECT_TRUE(doPrograma.contains(QString::fromUtf8("901|Estagiário"))) << "the shipped list, read as Windows-1252";
  EXPECT_FALSE(QFileInfo::exists(base.filePath(kTabelaCategorias))) << "nothing is written to the folder";
  // The office's file replaces the shipped list whole; the two are not merged.
  Escreve(base.filePath(kTabelaCategorias), "101|Lista do escritorio\r\n");
  EXPECT_EQ(LinhasDaTabelaDeCodigos(kTabelaCategorias), QStringList{"101|Lista do escritorio"});
  // A name found in neither place gives an empty list, unlike LeLinhasDeCodigos, which throws for
  // an absent file.
  EXPECT_TRUE(LinhasDaTabelaDeCodigos(QStringLiteral("Tabela 99 - Nenhuma.TXT")).isEmpty());
  BDPrincipal().PastaBase = pastaAntes;
}

TEST(TabelasDeCodigos, CopiaAsQueFaltamSemSobrescrever) {
  QTemporaryDir base;
  const QByteArray propria = "101|Lista do escritorio\r\n";
  Escreve(base.filePath(kTabelaCategorias), propria);
  const QStringList copiadas = CopiaTabelasDeCodigos(base.path());
  const qsizetype doPrograma = TabelasDeCodigosDoPrograma().size();
  // One fewer than shipped, because the categories file was already there.
  EXPECT_EQ(copiadas.size(), doPrograma - 1);
  EXPECT_FALSE(copiadas.contains(kTabelaCategorias));
  EXPECT_EQ(Conteudo(base.filePath(kTabelaCategorias)), propria);
  for (const QString& nome : TabelasDeCodigosDoPrograma()) {
    const QStringList linhas = LeLinhasDeCodigos(base.filePath(nome));
    EXPECT_FALSE(linhas.isEmpty()) << nome.toStdString();
    for (const QString& linha : linhas) EXPECT_TRUE(linha.contains('|')) << nome.toStdString() << linha.toStdString();
  }
  // Nothing else is left in the folder (no half-written copies).
  EXPECT_EQ(QDir(base.path()).entryList(QDir::Files | QDir::Hidden).size(), doPrograma);
  EXPECT_TRUE(CopiaTabelasDeCodigos(base.path()).isEmpty());
}

// The shipped categories carry the employee's code and every code of the
// workers without an employment contract.
TEST(TabelasDeCodigos, CategoriasDoPrograma) {
  QTemporaryDir base;
  CopiaTabelasDeCodigos(base.path());
  QStringList codigos;
  for (const auto& [valor, texto] :
       EscolhasDasLinhas(LeLinhasDeCodigos(base.filePath(kTabelaCategorias))))
    codigos << valor;
  for (const char* codigo : {"101", "107", "108", "201", "202", "401", "410", "501", "701", "721", "722", "723",
                             "731", "734", "738", "761", "771", "901", "902"})
    EXPECT_TRUE(codigos.contains(codigo)) << codigo;
  // removeDuplicates returns how many entries it removed, so zero means each code occurs once.
  EXPECT_EQ(codigos.removeDuplicates(), 0);
}

}  // namespace
