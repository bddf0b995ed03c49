#include "reports/ImpressaoDoInforme.h"

#include <QRegularExpression>

#include "foundation/AvisoAoUsuario.h"
#include "foundation/Dialogos.h"
#include "foundation/Globais.h"
#include "foundation/Valores.h"
#include "registers/CadEmpresa.h"
#include "reports/uDMRelatorios.h"

std::optional<Moeda> LimiteDoInforme(const QString& texto) {
  static const QRegularExpression kNumero(QStringLiteral("^\\d[\\d.,]*$"));
  const QString limpo = texto.trimmed();
  if (!kNumero.match(limpo).hasMatch()) return std::nullopt;
  return ValorEmMoeda(limpo);
}

TRelatorio* PreparaInformeRendimentos(TDMRelatorios& dm, const TEscolhasDoInforme& e) {
  // The limit is read as a number before anything runs: it never becomes
  // part of a filter expression.
  const std::optional<Moeda> limite = LimiteDoInforme(e.Limite);
  if (!limite) {
    AvisoAoUsuario(QStringLiteral("Erro: Limite inválido!"));
    return nullptr;
  }
  {
    CursorDeEspera ocupado;
    dm.ListaInformeRendimentos(e.Faltas.value(0), e.Faltas.value(1), e.DataInicial, e.DataFinal, e.Faltas.value(2),
                               e.Faltas.value(3));
    TConjuntoDoRelatorio& trabalhadores = dm.ClientDataSet1;
    const int total = trabalhadores.Dados()->IndiceDaColuna(QStringLiteral("mBCalcTotal"));
    const Moeda acima = *limite;
    trabalhadores.DefineFiltro([total, acima](const QVariantList& valores) {
      return ValorEmMoeda(valores.at(total)) > acima;
    });
    trabalhadores.Primeiro();
  }
  if (dm.ClientDataSet1.LinhasDoFiltro().empty()) {
    AvisoAoUsuario(QStringLiteral("Atenção: não há registros para imprimir!"));
    dm.LimpaDataSets();
    return nullptr;
  }
  TRelatorio& relatorio = dm.CarregaModelo(e.Modelo);
  const QString de = e.DataInicial.toString(QStringLiteral("dd/MM/yyyy"));
  const QString ate = e.DataFinal.toString(QStringLiteral("dd/MM/yyyy"));
  const QList<QPair<QString, QVariant>> variaveis{
      {QStringLiteral("mNomEmpresa"), EmpresaAtual().Nome},
      {QStringLiteral("mMsgCabecalho"), QStringLiteral("Informe de Rendimentos Normal - De ") + de + QStringLiteral(" A ") + ate},
      {QStringLiteral("mDataAtual"), DataAtual.toString(QStringLiteral("dd/MM/yyyy"))},
      {QStringLiteral("mDataInicial"), de},
      {QStringLiteral("mDataFinal"), ate},
      {QStringLiteral("mNomCliente"), QString(QLatin1String(""))},
  };
  for (const auto& [nome, valor] : variaveis) dm.DefineVariavelRelatorio(nome, valor);
  dm.DefineVariaveisEmpresa();
  return &relatorio;
}
