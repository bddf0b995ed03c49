/*
 * Prepares a temporary company for tests that talk to a fake service on this machine, by writing
 * the list of addresses, saving the options that point to it and seeding rubric rows ready to be
 * sent.
 */
#include "ServicosDeTeste.h"

#include <gtest/gtest.h>

#include <QDir>

#include "ESocialTemporario.h"
#include "PKIDeTeste.h"
#include "esocial-company/CriarESocial.h"

void ConfiguraServicosDeTeste(int porta, const QString& pasta,
                              const std::function<void(TOpcoesDoESocial&)>& ajuste) {
  const QByteArray url = "https://127.0.0.1:" + QByteArray::number(porta);
  const QString servicos = QDir(pasta).filePath(QStringLiteral("servicos.ini"));
  GravaArquivoDeTeste(servicos, "[eSocial_H]\nEnviarLoteEventos=" + url +
                                    "/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc\n"
                                    "ConsultarLoteEventos=" + url +
                                    "/servicos/empregador/consultarloteeventos/WsConsultarLoteEventos.svc\n"
                                    "ConsultarIdentificadoresEventos=" + url +
                                    "/servicos/empregador/dwlcirurgico/WsConsultarIdentificadoresEventos.svc\n"
                                    "DownloadEventos=" + url +
                                    "/servicos/empregador/dwlcirurgico/WsSolicitarDownloadEventos.svc\n");
  // The options reach the company's settings with GravarConfiguracao, so `ajuste` has to run
  // before it. It finds certificate, address list and authority already filled in and may replace
  // them. The test for an empty function is needed because calling one throws.
  TCriarESocial configuracao;
  configuracao.Opcoes.Caminho = ArquivoDaPKI("cliente.pfx");
  configuracao.Opcoes.Senha = SenhaDaPKI();
  configuracao.Opcoes.IniServicos = servicos;
  configuracao.Opcoes.ArquivoCA = ArquivoDaPKI("ca.pem");
  if (ajuste) ajuste(configuracao.Opcoes);
  EXPECT_TRUE(configuracao.GravarConfiguracao());
}

void InsereRubricaEsperando(const TESocialTemporario& empresa, int id) {
  // The code is worked out from the key, so id 41 gives '1041' and rows with different keys get
  // different codes.
  empresa.ExecutaNoESocial(
      "INSERT INTO S1010 (IDS1010, OPERACAO, TPAMB, PROCEMI, VERPROC, TPINSC, NRINSC, CODRUBR, IDETABRUBR, "
      "INIVALID, DSCRUBR, NATRUBR, TPRUBR, CODINCCP, CODINCIRRF, CODINCFGTS, ESOCIALSTATUS) "
      "VALUES (?, 'I', '1', '1', '1.0', '1', '12345678000195', ?, 'RUBR', '2024-03', 'Salario base', '1000', '1', "
      "'11', '11', '11', '2')",
      {id, QString::number(1000 + id)});
}
