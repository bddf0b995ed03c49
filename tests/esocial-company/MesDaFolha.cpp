#include "MesDaFolha.h"

#include <stdexcept>

#include "datamodules/uDMEmpresa.h"
#include "database/Conexao.h"
#include "database/Tabela.h"
#include "esocial-company/CriarESocial.h"
#include "foundation/Moeda.h"
#include "registers/CadEmpresa.h"
#include "registers/LogDeProcesso.h"

std::unique_ptr<TClssMovtoFuncionarioCtrl> Mes(const QString& anoMes, const QString& tipo, const QString& cpf) {
  auto ctrl = std::make_unique<TClssMovtoFuncionarioCtrl>();
  TClssCadFuncionarios& f = ctrl->Modelo->Funcionario;
  f.Id = 101;
  f.Nome = QStringLiteral("ANA SOUZA ");
  f.IdLotacao = 7;
  f.ESocial.trabalhador.cpfTrab = cpf;
  f.ESocial.trabalhador.nisTrab = QStringLiteral("123.45678.90-1");
  f.ESocial.vinculo.matricula = QStringLiteral("M101");
  f.ESocial.vinculo.infoContrato.codCateg = 101;
  ctrl->Competencia().DefineAnoMes(anoMes);
  ctrl->Competencia().DadosDoMes.MovimentoLido = true;
  ctrl->Competencia().EscolheOTipoDoMes(TipoDoTexto(tipo).value());
  return ctrl;
}

std::unique_ptr<TClssMovtoFuncionarioCtrl> MesDaBia(const QString& anoMes) {
  auto bia = Mes(anoMes, QStringLiteral("N"), QStringLiteral("111.444.777-35"));
  bia->Modelo->Funcionario.Id = 102;
  bia->Modelo->Funcionario.ESocial.vinculo.matricula = QStringLiteral("M102");
  return bia;
}

void Lanca(TClssMovtoFuncionarioCtrl& ctrl, const QString& tipo, int codigo, const char* valor, const char* incidencia,
           const char* quantidade, const char* taxa) {
  auto lancamento = std::make_unique<TClssLancamento>();
  lancamento->Evento.SetCodigo(codigo);
  lancamento->Evento.TabelaDeRubricas = QStringLiteral("RUBR");
  lancamento->Evento.CodIncidPrev = QLatin1String(incidencia);
  lancamento->QUANTIDADE = Dec(quantidade);
  lancamento->TAXA = Dec(taxa);
  lancamento->VALOR = *Moeda::DeTexto(QString::fromLatin1(valor));
  ctrl.Competencia().Tipo(TipoDoTexto(tipo).value())->AdicionaLancamento(std::move(lancamento));
}

TNumeroDecimal Dec(const char* texto) { return *TNumeroDecimal::DeTexto(QString::fromLatin1(texto)); }

void PreparaEmpresaDaFolha() {
  TClssCadEmpresa& e = EmpresaAtual();
  e.TpInscEmpregador = QStringLiteral("1");
  e.NrInscEmpregador = QStringLiteral("12345678");
  e.Identifica = QStringLiteral("1");
  e.NrInscricao = QStringLiteral("12345678000195");
  DMDaEmpresa().ConnectionDaEmpresa().Executa(
      QStringLiteral("INSERT INTO LOTACAOTRIBUT (IDLOTACAO, CODIGO, DESCRICAO) VALUES (7, 'LOT01', 'OBRA')"));
  if (!DMDaEmpresa().AbreTabelas()) throw std::runtime_error("as tabelas da empresa não abriram");
  DMDaEmpresa().TabelaPesquisaCadLotacaoTribut().Reler();
}

void DuasRemuneracoesEsperando() {
  auto ana = Mes(QStringLiteral("202403"));
  Lanca(*ana, "N", 1, "3000.00", "11", "30");
  Lanca(*ana, "N", 901, "250.35", "31", "0", "7.5");
  auto bia = MesDaBia(QStringLiteral("202403"));
  Lanca(*bia, "N", 2, "2000.00", "11", "30");
  TClssLogDeProcesso log;
  for (TClssMovtoFuncionarioCtrl* mes : {ana.get(), bia.get()}) {
    TCriarESocial form;
    form.CriaS1200(*mes, log);
    if (form.LinhasGravadas.size() != 1) throw std::runtime_error("a remuneração não virou linha esperando");
  }
}
