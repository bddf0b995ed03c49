#include "registers/EventosReservados.h"

#include <QStringList>

#include "datamodules/uDMPrincipal.h"
#include "database/ErroDeBanco.h"
#include "database/Tabela.h"
#include "foundation/AvisoAoUsuario.h"
#include "foundation/Valores.h"

namespace {
const QString kNaoCrie = QStringLiteral(
    "Não crie eventos com codigo maior que 800. Os codigos acima de 800 sao reservados para o programa!");
}

void ValidaCodigoDoEventoNoCadastro(const QVariant& valor, bool privilegiado) {
  const qint64 codigo = ValorInteiro(valor);
  const bool reservado = codigo > kMaiorCodigoDeEventoLivre;
  if (reservado && privilegiado)
    AvisoAoUsuario(QStringLiteral("Os codigos acima de 800 sao reservados para o programa!"));
  // The data module's refusals come first: a code that is no code or a
  // duplicate says so, whatever its size.
  DMPrincipal().ValidaCodigoEvento(valor);
  if (reservado && !privilegiado) throw EErroDeBanco(kNaoCrie);
}

void VerificaAlteracaoDeEventoReservado(const QVariant& codigoAtual, bool privilegiado) {
  if (ValorInteiro(codigoAtual) <= kMaiorCodigoDeEventoLivre) return;
  if (!privilegiado) throw EErroDeBanco(kNaoCrie);
  AvisoAoUsuario(kNaoCrie);
}

TProtecaoDeEventosReservados::TProtecaoDeEventosReservados(TTabela& eventos, const QStringList& colunas,
                                                           bool privilegiado)
    : m_ligada(std::make_shared<bool>(true)) {
  // The register outlives the window: the checks hold the flag, not the window.
  const std::shared_ptr<bool> ligada = m_ligada;
  for (const QString& coluna : colunas) {
    if (coluna.compare(QLatin1String("CODIGO"), Qt::CaseInsensitive) == 0)
      eventos.DefineValidador(coluna, [ligada, privilegiado](const QVariant& v) {
        if (*ligada) ValidaCodigoDoEventoNoCadastro(v, privilegiado);
      });
    else
      eventos.DefineValidador(coluna, [ligada, &eventos, privilegiado](const QVariant&) {
        if (*ligada) VerificaAlteracaoDeEventoReservado(eventos.Valor(QStringLiteral("CODIGO")), privilegiado);
      });
  }
}

TProtecaoDeEventosReservados::~TProtecaoDeEventosReservados() { *m_ligada = false; }
