#include "payroll/CalculoDaMedia.h"

#include "foundation/ErroDeConversao.h"
#include "foundation/Numeros.h"
#include "payroll/ConsultasDaFolha.h"
#include "registers/CadFuncionarios.h"

QDate InicioPropostoDaMedia(const QDate& primeiroDiaDaCompetencia) { return primeiroDiaDaCompetencia.addMonths(-4); }

QDate FimDaMedia(const QDate& primeiroDiaDaCompetencia) { return primeiroDiaDaCompetencia.addDays(-1); }

QDate InicioDaMedia(const QDate& fim, int meses) { return fim.addDays(1).addMonths(-meses); }

int MesesPropostosDaMedia(const TClssCadFuncionarios& funcionario) {
  const TClssCadSindicatos& sindicato = funcionario.SindicatoFiliacao;
  return !sindicato.Codigo.trimmed().isEmpty() && sindicato.NumMesesMedia > 0 ? sindicato.NumMesesMedia : 4;
}

int MesesDaMedia(const QString& texto) {
  bool ok = false;
  const int meses = texto.trimmed().toInt(&ok);
  if (!ok) throw EErroDeConversao(QStringLiteral("'") + texto + QStringLiteral("' não é um número inteiro válido"));
  return meses;
}

TMediaCalculada CalculaMediaSalarial(const TConsultasDaFolha& consultas, const TPedidoDaMedia& p) {
  TMediaCalculada media;
  media.Tabela = consultas.TabelaDeMedias(p.IdFuncionario, p.TipoMovto, p.SalarioBase, p.Dias, p.Horas, p.Meses,
                                           p.Fim, p.Inicio);
  media.Memoria = TConsultasDaFolha::MemoriaDasMedias(media.Tabela);
  // The total stands in the 16 columns after "Total Da Media:".
  const QString ultima = media.Memoria.isEmpty() ? QString() : media.Memoria.last();
  const Moeda total = Moeda::DeTexto(ultima.mid(15, 16).trimmed()).value_or(Moeda());
  media.Memoria << QStringLiteral("Valores Adicionais: ") + FormataNumero(p.Adicionais.Texto(2, QLatin1Char('.')), 15, 2).trimmed();
  media.Media = p.Adicionais + p.SalarioBase + total;
  return media;
}
