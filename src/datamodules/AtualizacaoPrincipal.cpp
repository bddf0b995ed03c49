/*
 * Runs the main database's list of update steps, giving the runner a callback that stores a
 * version code with its date and reports whether it was written.
 */
#include <QDate>
#include <QDateTime>

#include "datamodules/uDMPrincipal.h"
#include "database/PassosDoPrincipal.h"
#include "database/VersaoDoBanco.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"

bool TDMPrincipal::AtualizaBancoDeDados() {
  return ExecutaAtualizacaoPrincipal(m_conexao, PassosDoBancoPrincipal(),
                                     [this](const QString& codigo, const QDate& data) {
                                       return GravaVersao(codigo, data);
                                     });
}

bool TDMPrincipal::GravaVersao(const QString& codigo, const QDate& data) {
  switch (GravaChaveDeVersao(m_conexao, codigo, QDateTime(data, QTime(0, 0)))) {
    case TGravacaoDeVersao::Ilegivel:
      Mensagem(QStringLiteral("Erro: Versão do banco de dados não pode ser identificada!"));
      return false;
    // A newer version already stored also refuses the write, but silently; only an unreadable
    // version shows a message.
    case TGravacaoDeVersao::JaMaisNova:
      return false;
    case TGravacaoDeVersao::Gravada:
      BDPrincipal().LeVersao();
      return true;
  }
  return false;
}
