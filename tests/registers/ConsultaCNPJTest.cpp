#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/ConfiguracaoDaInstalacao.h"
#include "registers/CadCidade.h"
#include "registers/ClssAux.h"
#include "registers/CodigoDaEmpresaNaGrade.h"
#include "registers/EnderecoDaConsultaCNPJ.h"
#include "registers/PaginaDaConsultaCNPJ.h"

namespace {

namespace R = RotulosDaConsultaCNPJ;

// The result page's text as a browser shows it (trimmed of what the lookup skips).
const char* kPagina =
    "REPÚBLICA FEDERATIVA DO BRASIL\r\n"
    "NÚMERO DE INSCRIÇÃO\r\n"
    "  11.222.333/0001-81  \r\n"
    "MATRIZ\r\n"
    "NOME EMPRESARIAL\r\n"
    "EMPRESA X LTDA\r\n"
    "CÓDIGO E DESCRIÇÃO DA ATIVIDADE ECONÔMICA PRINCIPAL\r\n"
    "62.01-5-01 - Desenvolvimento de programas de computador sob encomenda\r\n"
    "LOGRADOURO\r\n"
    "AV PAULISTA\r\n"
    "NÚMERO\r\n"
    "1000\r\n"
    "COMPLEMENTO\r\n"
    "ANDAR 5\r\n"
    "CEP\r\n"
    "01.310-100\r\n"
    "BAIRRO/DISTRITO\r\n"
    "BELA VISTA\r\n"
    "MUNICÍPIO\r\n"
    "SAO PAULO\r\n"
    "UF\r\n"
    "SP\r\n";

QHash<QString, QString> Le(const QString& texto) {
  QHash<QString, QString> caixas;
  LeDadosDaPagina(LinhasDaPagina(texto), R::Todos(), caixas);
  return caixas;
}

TEST(PaginaDaConsultaCNPJ, CadaRotuloLevaALinhaSeguinte) {
  const auto caixas = Le(QString::fromUtf8(kPagina));
  EXPECT_EQ(caixas.value(R::Inscricao), "11.222.333/0001-81");
  EXPECT_EQ(caixas.value(R::Nome), "EMPRESA X LTDA");
  // "NÚMERO" is matched whole, never inside "NÚMERO DE INSCRIÇÃO".
  EXPECT_EQ(caixas.value(R::Numero), "1000");
  EXPECT_EQ(caixas.value(R::UF), "SP");
  EXPECT_FALSE(caixas.contains(R::NaturezaJuridica));
  EXPECT_EQ(R::Todos().size(), 11);
}

TEST(PaginaDaConsultaCNPJ, RotuloRepetidoFicaComOUltimoERotuloNaUltimaLinhaNaoMudaACaixa) {
  QHash<QString, QString> caixas{{R::Cep, "antes"}};
  LeDadosDaPagina(LinhasDaPagina("NOME EMPRESARIAL\nPRIMEIRA\nNOME EMPRESARIAL\nSEGUNDA\nCEP"), R::Todos(), caixas);
  EXPECT_EQ(caixas.value(R::Nome), "SEGUNDA");
  EXPECT_EQ(caixas.value(R::Cep), "antes");
  // Letter case counts: a label in small letters is not the label.
  caixas.clear();
  LeDadosDaPagina(LinhasDaPagina("nome empresarial\nX\n"), R::Todos(), caixas);
  EXPECT_TRUE(caixas.isEmpty());
}

TEST(PaginaDaConsultaCNPJ, CodigoFonteViraOTextoDaPagina) {
  const QString html = QString::fromUtf8(
      "<html><head><title>Comprovante</title><script>var NOME = '<b>X</b>';</script>"
      "<style>td{}</style></head><body><!-- NOME EMPRESARIAL --><table><tr><td>"
      "<font size=1>N&Uacute;MERO DE INSCRI&Ccedil;&Atilde;O</font><br>\n"
      "<font><b>11.222.333/0001-81</b></font><br><b>MATRIZ</b></td></tr>"
      "<tr><td><font>NOME EMPRESARIAL</font><br><font><b>EMPRESA&nbsp;X &amp; FILHOS\n LTDA</b></font></td>"
      "<td>MUNIC&#205;PIO<br>S&#xC3;O PAULO</td></tr></table></body></html>");
  const QString texto = TextoDoCodigoFonte(html);
  EXPECT_FALSE(texto.contains("var")) << texto.toStdString();
  EXPECT_FALSE(texto.contains('<')) << texto.toStdString();
  const auto caixas = Le(texto);
  EXPECT_EQ(caixas.value(R::Inscricao), "11.222.333/0001-81");
  EXPECT_EQ(caixas.value(R::Nome), "EMPRESA X & FILHOS LTDA");
  EXPECT_EQ(caixas.value(R::Municipio), "SÃO PAULO");
}

class RepasseDaConsulta : public ::testing::Test {
 protected:
  RepasseDaConsulta() {
    EXPECT_TRUE(DMPrincipal().AbreTabelas());
    TClssCadCidade cidade;
    cidade.InsereRegistro();
    cidade.Codigo = "3550308";
    cidade.Nome = "SAO PAULO";
    cidade.Estado.UF = "SP";
    EXPECT_TRUE(cidade.GravaRegistro());
  }
  TBaseTemporaria base;
};

TEST_F(RepasseDaConsulta, OsValoresLidosChegamAoPortador) {
  TClssAux aux;
  EXPECT_EQ(aux.Inscricao, QString(18, ' '));
  RepassaParaClasse(Le(QString::fromUtf8(kPagina)), aux);
  EXPECT_EQ(aux.Inscricao, "11.222.333/0001-81");
  EXPECT_EQ(aux.Nome, "EMPRESA X LTDA");
  EXPECT_EQ(aux.Endereco.Logradouro, "AV PAULISTA ANDAR 5");
  EXPECT_EQ(aux.Endereco.Numero, "1000");
  EXPECT_EQ(aux.Endereco.Bairro, "BELA VISTA");
  EXPECT_EQ(aux.Endereco.Cep, "01310100");
  EXPECT_EQ(aux.Endereco.Cidade.Codigo, "3550308");
  EXPECT_EQ(aux.Endereco.Cidade.Estado.UF, "SP");
  // Every ".", "/" and "-" goes, the description's too.
  EXPECT_EQ(aux.Atividade, "6201501  Desenvolvimento de programas de computador sob encomenda");

  aux.Limpa();
  EXPECT_EQ(aux.Inscricao, QString(18, ' '));
  EXPECT_TRUE(aux.Nome.isEmpty());
  EXPECT_TRUE(aux.Endereco.Cidade.Nome.isEmpty());
}

TEST_F(RepasseDaConsulta, MunicipioDesconhecidoDeixaACidadeVaziaEORestoPassa) {
  TClssAux aux;
  QString pagina = QString::fromUtf8(kPagina);
  pagina.replace("SAO PAULO", "ATLANTIDA DO NORTE");
  RepassaParaClasse(Le(pagina), aux);
  EXPECT_TRUE(aux.Endereco.Cidade.Nome.isEmpty());
  EXPECT_TRUE(aux.Endereco.Cidade.Codigo.isEmpty());
  EXPECT_EQ(aux.Endereco.Cidade.Id, -1);
  EXPECT_EQ(aux.Endereco.Bairro, "BELA VISTA");
  EXPECT_EQ(aux.Nome, "EMPRESA X LTDA");
}

TEST_F(RepasseDaConsulta, ValoresDaPaginaSaoCortadosNasLargurasDasColunas) {
  QHash<QString, QString> caixas{{R::Nome, QString(500, 'N')},
                                 {R::Inscricao, "11.222.333/0001-81' OR '1'='1"},
                                 {R::Logradouro, QString(45, 'L')},
                                 {R::Complemento, "BLOCO 12345"},
                                 {R::Numero, "123456789"},
                                 {R::Bairro, QString(40, 'B')},
                                 {R::Cep, "01.310-100-999"}};
  TClssAux aux;
  RepassaParaClasse(caixas, aux);
  EXPECT_EQ(aux.Nome.size(), 120);
  EXPECT_EQ(aux.Inscricao, "11.222.333/0001-81");
  EXPECT_EQ(aux.Endereco.Logradouro, QString(45, 'L') + " BLOC");
  EXPECT_EQ(aux.Endereco.Numero, "123456");
  EXPECT_EQ(aux.Endereco.Bairro.size(), 25);
  EXPECT_EQ(aux.Endereco.Cep, "01310100");
}

TEST(EnderecoDaConsultaCNPJ, SoPaginasHttpOuHttpsSaoAbertas) {
  TBaseTemporaria base(false);
  EXPECT_EQ(EnderecoDaConsultaCNPJ().toString(), kEnderecoPadraoDaConsultaCNPJ);
  EXPECT_TRUE(EnderecoDaConsultaCNPJ().path().endsWith("/PessoaJuridica/CNPJ/cnpjreva/Cnpjreva_Solicitacao2.asp"));
  const struct {
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"http://consulta.example.com/cnpj", "http://consulta.example.com/cnpj"},
      {"  https://receita.example.gov.br/x.asp  ", "https://receita.example.gov.br/x.asp"},
      {"file:///bin/sh", ""},
      {"javascript:alert(1)", ""},
      {"/usr/bin/xterm", ""},
      {"https://", ""},
  };
  for (const auto& caso : casos) {
    Instalacao().DefineValor(kChaveDaConsultaCNPJ, caso.valor);
    EXPECT_EQ(EnderecoDaConsultaCNPJ().toString(), caso.esperado) << caso.valor;
  }
  EXPECT_EQ(DigitosDoCNPJ("11.222.333/0001-81"), "11222333000181");
  EXPECT_EQ(DigitosDoCNPJ(""), "");
}

TEST(CodigoDaEmpresaNaGrade, CodigosCurtosOuComBrancosSaoRecusados) {
  const struct {
    const char* codigo;
    bool valido;
  } casos[] = {{"001", true}, {"ABC", true}, {" 001 ", true}, {"01", false}, {"0 1", false},
               {"", false},   {"   ", false}, {" 01 ", false}, {"00 1", false}};
  for (const auto& caso : casos) {
    const TClssValidacao v = ValidaCodigoDaEmpresa(QString::fromUtf8(caso.codigo));
    EXPECT_EQ(v.Valido, caso.valido) << caso.codigo;
    EXPECT_EQ(v.Mensagem, caso.valido ? QString() : "Erro: Codigo " + QString::fromUtf8(caso.codigo) + " Inválido!")
        << caso.codigo;
  }
  EXPECT_EQ(ValidaCodigoDaEmpresa(QVariant()).Mensagem, "Erro: Codigo  Inválido!");
}

}  // namespace
