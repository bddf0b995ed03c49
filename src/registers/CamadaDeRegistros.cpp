#include "registers/CamadaDeRegistros.h"

#include "datamodules/CorrecoesDaEmpresa.h"
#include "datamodules/RegistrosPrincipais.h"
#include "datamodules/uDMPrincipal.h"
#include "database/ConstrutorDeBancos.h"
#include "database/ErroDeBanco.h"
#include "database/PassoDeAtualizacao.h"
#include "database/VersaoDoBanco.h"
#include "foundation/DialogosColetados.h"
#include "registers/RotinasDaEmpresa.h"
#include "registers/SementesDasFaixas.h"
#include "registers/SementesDoCatalogo.h"
#include "registers/SementesPrincipais.h"

void RegistraCamadaDeRegistros() {
  RegistraSemente(TSemente::EventosPadrao,
                  [](TConexao& conexao, const QDate& data) { return AtualizaEventosPadrao(conexao, data); });
  RegistraSemente(TSemente::FaixasDeImposto, AtualizaFaixasDeImposto);
  RegistraSemente(TSemente::CatalogoDaFolha, AtualizaCatalogoDaFolha);
  RegistraAtualizacaoDosEstados([](TRegistrosPrincipais& registros, const QString& nome) {
    AtualizaTabelaUF(registros, nome, [](const QString& codigo, const QDate& data) {
      return DMPrincipal().GravaVersao(codigo, data);
    });
  });
  RegistraDMDaEmpresa();
  // The company upgrade's data fixes.
  RegistraCorrecoesDaEmpresa();
  // A new database stands below the states step: they go in on the builder's
  // own connection, before the dated steps. That list only grows: once.
  static bool naCriacao = false;
  if (naCriacao) return;
  naCriacao = true;
  RegistraNaCriacaoDoPrincipal([](TConexao& conexao) {
    // A new database is not an upgrade: its states go in without a word.
    TDialogosColetados quietos;
    TRegistrosPrincipais registros(conexao);
    const bool gravou = AtualizaTabelaUF(
        registros, registros.TabelaCadUF().Nome(), [&conexao](const QString& codigo, const QDate& data) {
          return GravaChaveDeVersao(conexao, codigo, QDateTime(data, QTime(0, 0))) == TGravacaoDeVersao::Gravada;
        });
    // A database without its states is not finished: the builder removes it.
    if (!gravou)
      throw EErroDeBanco(QStringLiteral("Erro: os estados não foram gravados no banco novo.\n") +
                         quietos.Mensagens.join(QLatin1Char('\n')));
  });
}
