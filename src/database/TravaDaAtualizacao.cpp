#include "database/TravaDaAtualizacao.h"

#include <QFileInfo>

#include "database/Conexao.h"
#include "database/VersaoDoBanco.h"
#include "foundation/Dialogos.h"

TTravaDaAtualizacao::TTravaDaAtualizacao(const QString& arquivoDoBanco, const std::function<void()>& aoEsperar) {
  if (!QFileInfo(QFileInfo(arquivoDoBanco).absolutePath()).isDir()) return;
  m_trava.emplace(arquivoDoBanco + QStringLiteral(".trava"), [this, &aoEsperar] {
    m_esperou = true;
    Dialogos().MostraEspera(kAguardeAtualizacao);
    if (aoEsperar) aoEsperar();
  });
  if (m_esperou) Dialogos().MostraEspera(QString());
}

bool AtualizacaoPendente(TConexao& conexao, const std::vector<TPassoDeAtualizacao>& passos, TAlvoDaAtualizacao alvo) {
  return AtualizacaoPendente(LeChaveDeVersao(conexao), passos, alvo);
}

bool AtualizacaoPendente(const QString& chave, const std::vector<TPassoDeAtualizacao>& passos, TAlvoDaAtualizacao alvo) {
  if (ChaveIlegivel(chave)) return false;
  for (const TPassoDeAtualizacao& passo : passos)
    if (passo.Alvo == alvo && ChaveMenor(chave, passo.Chave())) return true;
  return false;
}
