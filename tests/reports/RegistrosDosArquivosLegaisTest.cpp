#include <QFile>
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "foundation/DigitosVerificadores.h"
#include "foundation/ErroDeConversao.h"
#include "foundation/Moeda.h"
#include "registers/CadEmpresa.h"
#include "reports/ConferenciaDeIdentificadores.h"
#include "reports/RegistrosDosArquivosLegais.h"

namespace {

TTabelaDoRegistro Exemplo() {
  TTabelaDoRegistro t(QStringLiteral("Exemplo"), {{QStringLiteral("TIPO"), 2},
                                                   {QStringLiteral("NOME"), 5},
                                                   {QStringLiteral("PIS"), 3},
                                                   {QStringLiteral("FIM"), 1}});
  t.DefineOrdem(QStringLiteral("PIS"), {QStringLiteral("PIS")});
  return t;
}

}  // namespace

TEST(RegistrosDosArquivosLegais, UmaLinhaTemSempreALarguraDoRegistro) {
  TTabelaDoRegistro t = Exemplo();
  QStringList linhas;
  GeraLinhasDoRegistro(t, linhas);
  EXPECT_TRUE(linhas.isEmpty()) << "tabela sem linhas não gera linha";

  t.Acrescenta();
  t.Define(QStringLiteral("TIPO"), QStringLiteral("30"));
  t.Define(QStringLiteral("NOME"), QStringLiteral("ANA LIMA"));  // mais longo que a coluna
  t.Define(QStringLiteral("PIS"), QStringLiteral("9"));
  EXPECT_EQ(t.Texto(QStringLiteral("NOME")), QStringLiteral("ANA L")) << "o corte acontece ao guardar";
  t.Acrescenta();
  t.Define(QStringLiteral("TIPO"), QStringLiteral("30"));
  t.Define(QStringLiteral("PIS"), QStringLiteral("1"));
  t.Define(QStringLiteral("FIM"), QStringLiteral("*"));

  GeraLinhasDoRegistro(t, linhas);
  ASSERT_EQ(linhas.size(), 2);
  EXPECT_EQ(linhas.at(0), QStringLiteral("30ANA L9   "));
  EXPECT_EQ(linhas.at(1), QStringLiteral("30     1  *")) << "coluna nunca definida sai em branco";
  for (const QString& l : linhas) EXPECT_EQ(l.size(), t.LarguraDaLinha());

  t.SelecionaOrdem(QStringLiteral("PIS"));
  linhas.clear();
  GeraLinhasDoRegistro(t, linhas);
  EXPECT_TRUE(linhas.at(0).startsWith(QLatin1String("30     1"))) << "ordem PIS";

  t.Esvazia();
  linhas.clear();
  GeraLinhasDoRegistro(t, linhas);
  EXPECT_TRUE(linhas.isEmpty()) << "uma geração nunca leva linhas da anterior";
}

TEST(RegistrosDosArquivosLegais, TiposDeValor) {
  EXPECT_EQ(ZerosDoCampo(4), QStringLiteral("0000"));
  EXPECT_EQ(NumeroDeInscricao(QStringLiteral(" 11.222.333/0001-81 "), QStringLiteral("./-")),
            QStringLiteral("11222333000181"));
  EXPECT_EQ(NumeroDeInscricao(QStringLiteral("123.456.789-09"), QStringLiteral("./-")), QStringLiteral("00012345678909"));
  EXPECT_EQ(CodigoComZeros(QStringLiteral("120.3456.789-9"), 11), QStringLiteral("12034567899"));
  EXPECT_EQ(CodigoComZeros(QStringLiteral("42"), 5), QStringLiteral("00042"));
  EXPECT_EQ(NumeroDeDigitos(QStringLiteral("(11) 3333-4444"), QStringLiteral("()./- "), 12),
            QStringLiteral("001133334444"));
  EXPECT_EQ(NumeroDeDigitos(QString(), QStringLiteral("./-"), 5), QStringLiteral("00000"));
  EXPECT_EQ(NumeroDeDigitos(QStringLiteral("411005"), QStringLiteral("./-"), 5), QStringLiteral("411005"))
      << "StrZero não corta: a coluna corta";
  EXPECT_EQ(NumeroDeDigitosEstrito(QStringLiteral("(11) 3333-4444"), QStringLiteral("()./- "), 12),
            QStringLiteral("001133334444"));
  EXPECT_THROW(NumeroDeDigitosEstrito(QString(), QStringLiteral("()./- "), 12), EErroDeConversao);
  EXPECT_THROW(NumeroDeDigitosEstrito(QStringLiteral("ramal 2"), QStringLiteral("()./- "), 12), EErroDeConversao);
  EXPECT_EQ(Dinheiro(Moeda::DeCentavos(123456)), QStringLiteral("000000000123456"));
  EXPECT_EQ(Dinheiro(Moeda::DeCentavos(123456), 14), QStringLiteral("00000000123456"));
  EXPECT_EQ(Dinheiro(Moeda::DeCentavos(-500)), QStringLiteral("-00000000000500"));
  EXPECT_EQ(DataDoRegistro(QDate(2024, 2, 1)), QStringLiteral("01022024"));
  EXPECT_EQ(DataDoRegistro(QDate(1899, 12, 30)), QString());
  EXPECT_EQ(DataDoRegistro(QDate()), QString());
  EXPECT_EQ(CepDoRegistro(QStringLiteral("01001-000")), QStringLiteral("01001000"));
  EXPECT_EQ(CepDoRegistro(QStringLiteral("1001 000")), QStringLiteral("10010000"));
  EXPECT_EQ(TipoDeInscricao(QStringLiteral("1")), QStringLiteral("1"));
  EXPECT_EQ(TipoDeInscricao(QStringLiteral("3")), QStringLiteral("2"));
  EXPECT_EQ(TipoDeInscricao(QStringLiteral("4")), QStringLiteral("3"));
  EXPECT_EQ(CompetenciaDoPeriodo(QStringLiteral("13/2024")), QStringLiteral("202413"));
}

TEST(RegistrosDosArquivosLegais, ConferenciaJuntaCadaProblemaNumaLinha) {
  EXPECT_TRUE(ValidaPIS(QStringLiteral("120.34567.89-9")));
  EXPECT_FALSE(ValidaPIS(QStringLiteral("12034567890")));
  EXPECT_FALSE(ValidaPIS(QStringLiteral("1203456789")));

  TConferenciaDeIdentificadores c;
  const QString ana = NomeDoFuncionarioNaConferencia(QStringLiteral("  102-6"), QStringLiteral("ANA LIMA "));
  c.PIS(ana, QStringLiteral("PIS/PASEP"), QStringLiteral("12034567890"));
  c.PIS(ana, QStringLiteral("PIS/PASEP"), QStringLiteral("12034567890"));  // the same problem once
  c.Digitos(ana, QStringLiteral("CBO"), QString(), 0, true);
  c.Digitos(ana, QStringLiteral("CTPS"), QString(), 0, false);
  c.Digitos(ana, QStringLiteral("matrícula"), QStringLiteral("001.0012-3"), 0, false);
  c.Data(ana, QStringLiteral("data de desligamento"), QDate(1899, 12, 30));
  c.Inscricao(QStringLiteral("empresa 001"), QStringLiteral("inscrição"), QStringLiteral("1"),
              QStringLiteral("11.222.333/0001-81"));
  c.Inscricao(QStringLiteral("responsável"), QStringLiteral("inscrição"), QStringLiteral("2"),
              QStringLiteral("123.456.789-00"));
  c.Inscricao(QStringLiteral("departamento 01"), QStringLiteral("CEI/CNPJ"), QStringLiteral("3"),
              QStringLiteral("12.345.67890/12"));
  c.Inscricao(QStringLiteral("departamento 02"), QStringLiteral("CEI/CNPJ"), QStringLiteral("3"), QStringLiteral("123"));
  c.Inscricao(QStringLiteral("departamento 03"), QStringLiteral("CEI/CNPJ"), QString(), QString());
  EXPECT_EQ(c.Problemas(),
            (QStringList{QStringLiteral("Erro: funcionário 102-6 ANA LIMA: PIS/PASEP inválido"),
                         QStringLiteral("Erro: funcionário 102-6 ANA LIMA: CBO vazio"),
                         QStringLiteral("Erro: funcionário 102-6 ANA LIMA: data de desligamento vazia"),
                         QStringLiteral("Erro: responsável: inscrição inválido"),
                         QStringLiteral("Erro: departamento 02: CEI/CNPJ inválido"),
                         QStringLiteral("Erro: departamento 03: tipo de inscrição vazio")}));
}

TEST(RegistrosDosArquivosLegais, GravaEmCp1252ComCRLFESoQuandoInteiro) {
  TBaseTemporaria base(false);
  CriaEmpresaAtual();
  EmpresaAtual().BDDaEmpresa.PastaBase = base.Pasta();
  const QString arquivo = base.Pasta() + QStringLiteral("Dados/SEFIPeGRRF/TESTE.RE");

  EXPECT_EQ(GravaArquivoLegal({QStringLiteral("CONFECÇÕES"), QStringLiteral("90")}, QStringLiteral("Dados/SEFIPeGRRF"),
                              QStringLiteral("TESTE.RE")),
            arquivo);
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("CONFEC\xC7\xD5" "ES\r\n90\r\n"));
  f.close();
  EXPECT_TRUE(base.Dialogos.Mostrou(QStringLiteral("Gerado o arquivo \"TESTE.RE\" no diretorio Dados/SEFIPeGRRF")));

  // The unemployment-insurance file: no break after its last line; and a
  // second save replaces the first whole.
  GravaArquivoLegal({QStringLiteral("00"), QStringLiteral("99")}, QStringLiteral("Dados/SEFIPeGRRF/"),
                    QStringLiteral("TESTE.RE"), TFimDaUltimaLinha::SemQuebra);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("00\r\n99"));
  EXPECT_FALSE(QFile::exists(arquivo + QStringLiteral(".novo")));
}
