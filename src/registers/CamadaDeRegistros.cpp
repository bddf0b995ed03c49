#include "registers/CamadaDeRegistros.h"

#include "app/RegistrosPrincipais.h"
#include "app/uDMPrincipal.h"
#include "database/ConstrutorDeBancos.h"
#include "database/ErroDeBanco.h"
#include "database/PassoDeAtualizacao.h"
#include "database/VersaoDoBanco.h"
#include "registers/SementesPrincipais.h"

void RegistraCamadaDeRegistros() {
  static bool registrada = false;
  if (registrada) return;
  registrada = true;

  RegistraSemente(TSemente::EventosPadrao,
                  [](TConexao& conexao, const QDate& data) { return AtualizaEventosPadrao(conexao, data); });
  // A new database stands below the states step: they go in on the builder's
  // own connection, before the dated steps.
  RegistraNaCriacaoDoPrincipal([](TConexao& conexao) {
    TRegistrosPrincipais registros(conexao);
    const bool gravou =
        AtualizaTabelaUF(registros, registros.TabelaCadUF().Nome(), [&conexao](const QString& codigo, const QDate& data) {
          return GravaChaveDeVersao(conexao, codigo, QDateTime(data, QTime(0, 0))) == TGravacaoDeVersao::Gravada;
        });
    // A database without its states is not finished: the builder removes it.
    if (!gravou) throw EErroDeBanco(QStringLiteral("Erro: os estados não foram gravados no banco novo."));
  });
  RegistraAtualizacaoDosEstados([](TRegistrosPrincipais& registros, const QString& nome) {
    AtualizaTabelaUF(registros, nome, [](const QString& codigo, const QDate& data) {
      return DMPrincipal().GravaVersao(codigo, data);
    });
  });
}
