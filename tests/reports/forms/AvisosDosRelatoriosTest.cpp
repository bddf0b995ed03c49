#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "ArquivosLegaisDeTeste.h"
#include "DialogosRoteirizados.h"
#include "datamodules/Inicializacao.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/AvisoEmLista.h"
#include "foundation/BDPrincipal.h"
#include "foundation/Globais.h"
#include "payroll-global/ModuloDoMovimento.h"
#include "payroll/uDMMovimento.h"
#include "registers/CadEmpresa.h"
#include "registers/CamadaDeRegistros.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/SessaoSemJanela.h"
#include "reports/ConferenciaDeIdentificadores.h"
#include "reports/EtapasDaGuiaINSS.h"
#include "reports/EtapasDaRelacaoFGTS.h"
#include "reports/MotorDoRelatorio.h"
#include "reports/RelatoriosPorCodigo.h"
#include "reports/forms/RegistroDosRelatorios.h"
#include "reports/forms/RelacaoRAIS.h"
#include "reports/uDMRelatorios.h"

namespace {

// The year of the RAIS opened in this process as the program opens it; the
// preview only counts what it is given.
class AvisosDosRelatorios : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = std::make_unique<QTemporaryDir>();
    const QString pasta = CriaAnoDaRAISEm(*dir);
    RegistraCamadaDeRegistros();
    RegistraDMRelatorios();
    dialogos = std::make_unique<TDialogosRoteirizados>();
    sessao = std::make_unique<TSessaoSemJanela>(QDir(pasta).absolutePath());
    PreparaPastaBase(BDPrincipal().PastaBase);
    ASSERT_TRUE(DMPrincipal().AbreTabelas());
    TClssCadEmpresa& empresa = EmpresaAtual();
    ASSERT_TRUE(empresa.Localiza(QStringLiteral("CODIGO"), QStringLiteral("001")));
    empresa.LeRegistro();
    ASSERT_TRUE(AbreEmpresaEscolhida(empresa));
    CriaDMRelatorios();
    CriaDMMovimento();
    RegistraRelatorios();
  }
  static void TearDownTestSuite() {
    RegistraVisualizadorDeRelatorio({});
    DestroiDMMovimento();
    DestroiDMRelatorios();
    sessao.reset();
    dialogos.reset();
    dir.reset();
  }
  AvisosDosRelatorios() {
    DataAtual = QDate(2024, 2, 29);
    dialogos->Limpa();
    RegistraVisualizadorDeRelatorio([this](TRelatorio&, bool) { ++mostrados; });
  }

  static inline std::unique_ptr<QTemporaryDir> dir;
  static inline std::unique_ptr<TDialogosRoteirizados> dialogos;
  static inline std::unique_ptr<TSessaoSemJanela> sessao;
  int mostrados = 0;
};

// What the work says, kept for the length of a scope instead of shown: the
// channel the screens and the tools send to their messages.
class TAvisosGuardados {
 public:
  TAvisosGuardados()
      : m_aviso(InstalaAvisoAoUsuario([this](const QString& texto) { Textos << texto; })),
        m_lista(InstalaAvisoEmLista([this](const QString& titulo, const QStringList& linhas) {
          Textos << titulo + QLatin1Char('|') + linhas.join('|');
        })) {}
  ~TAvisosGuardados() {
    InstalaAvisoAoUsuario(std::move(m_aviso));
    InstalaAvisoEmLista(std::move(m_lista));
  }
  TAvisosGuardados(const TAvisosGuardados&) = delete;
  TAvisosGuardados& operator=(const TAvisosGuardados&) = delete;

  QStringList Textos;

 private:
  TAvisoAoUsuario m_aviso;
  TAvisoEmLista m_lista;
};

// Below the screens nothing opens a window: each refusal leaves through the
// notice channel, whatever the caller installed there, and no question
// reaches the user unless the caller's answer asks it.
TEST_F(AvisosDosRelatorios, RecusasAbaixoDasTelasSaemPeloAvisoENaoPelaJanela) {
  QStringList perguntas;
  const auto naoResponde = [&perguntas](const QString& pergunta) {
    perguntas << pergunta;
    return false;
  };
  const struct {
    const char* nome;
    std::function<void()> trabalho;
    const char* aviso;
  } casos[] = {
      {"GPS de mês 14",
       [&] {
         TEtapasDaGuiaINSS guia;
         guia.Abre();
         guia.DefineTexto(QStringLiteral("mPeriodo"), QStringLiteral("14/2024"));
         EXPECT_EQ(guia.Escolhe(naoResponde), TEtapasDaGuiaINSS::TEscolha::Invalida);
       },
       "Erro: Competencia Invalida!"},
      {"SEFIP de mês 0",
       [&] {
         TEtapasDaRelacaoFGTS sefip;
         sefip.Abre();
         sefip.Periodo = QStringLiteral("00/2024");
         EXPECT_EQ(sefip.Escolhe(naoResponde, naoResponde), TEtapasDaRelacaoFGTS::TEscolha::Invalida);
       },
       "Erro: Competencia Invalida!"},
      {"SEFIP sem a GPS do mês",
       [&] {
         TEtapasDaRelacaoFGTS sefip;
         sefip.Abre();
         sefip.Periodo = QStringLiteral("02/2024");
         EXPECT_EQ(sefip.Escolhe(naoResponde, naoResponde), TEtapasDaRelacaoFGTS::TEscolha::SemGuia);
       },
       "Erro: GPS para 02/2024 não lançada ainda, não posso continuar!"},
      {"campos de um arquivo legal em branco",
       [] {
         TConferenciaDeIdentificadores c;
         c.Vazio(QStringLiteral("empresa 001"), QStringLiteral("UF"));
         EXPECT_FALSE(c.MostraProblemas(QStringLiteral("Arquivo da RAIS não gerado")));
       },
       "Arquivo da RAIS não gerado|Erro: empresa 001: UF vazio"},
      {"relatório na tela sem visualizador",
       [] {
         RegistraVisualizadorDeRelatorio({});
         TRelatorio relatorio(QStringLiteral("Teste"));
         relatorio.ShowReport();
       },
       "Erro: este programa não mostra relatórios na tela; grave-o em um arquivo."},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nome);
    dialogos->Limpa();
    perguntas.clear();
    TAvisosGuardados avisos;
    caso.trabalho();
    EXPECT_EQ(avisos.Textos, QStringList(QString::fromUtf8(caso.aviso)));
    EXPECT_EQ(dialogos->Mensagens, QStringList()) << "nenhuma janela abaixo das telas";
    EXPECT_TRUE(dialogos->Listas.isEmpty());
    EXPECT_EQ(perguntas, QStringList());
  }
}

// The RAIS of a year the eSocial replaced for the company: the screen asks
// the clerk and shows the refusal the writer hands back; confirmed, the
// declaration is written.
TEST_F(AvisosDosRelatorios, TelaDaRAISPerguntaEMostraARecusaDevolvida) {
  TClssCadEmpresa& empresa = EmpresaAtual();
  const QDate antes = empresa.ESocialInicioObrigatoriedade;
  empresa.ESocialInicioObrigatoriedade = QDate(2018, 7, 16);
  const QString arquivo = dir->path() + QStringLiteral("/Dados/RAIS/RAIS001_2024.DEC");
  QFile::remove(arquivo);
  const QString pergunta = QStringLiteral(
      "A RAIS de 2024 foi substituída pelo eSocial para esta empresa (no eSocial desde 16/07/2018). "
      "Gera a declaração assim mesmo?");

  auto* form = static_cast<TPreparaRelacaoRAIS*>(CriaFormularioDoRelatorio(*RelatorioPorCodigo(QStringLiteral("8"))));
  form->show();
  QApplication::processEvents();
  form->mBotaoCalcular->click();
  dialogos->Limpa();
  dialogos->Responde(QStringLiteral("N"), QStringLiteral("A RAIS de 2024"));
  form->mBotaoImprimir->click();
  EXPECT_EQ(dialogos->Perguntas, QStringList(pergunta));
  EXPECT_EQ(dialogos->Mensagens, QStringList(QStringLiteral("Arquivo da RAIS de 2024 não gerado.")));
  EXPECT_FALSE(QFile::exists(arquivo));
  EXPECT_EQ(mostrados, 0) << "recusada, nada se imprime";

  form->mBotaoCalcular->click();
  dialogos->Limpa();
  dialogos->Responde(QStringLiteral("S"), QStringLiteral("A RAIS de 2024"));
  form->mBotaoImprimir->click();
  EXPECT_EQ(dialogos->Perguntas, QStringList(pergunta));
  EXPECT_TRUE(QFile::exists(arquivo));
  EXPECT_EQ(mostrados, 1);
  form->close();
  empresa.ESocialInicioObrigatoriedade = antes;
}

}  // namespace
