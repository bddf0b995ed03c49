// zevfolha rais: the RAIS form from the shell: the period 01/01 to 31/12 of
// the year, the panel's fields as options (the rest as the form opens), then
// "&Imprime/Arquivo".
#include "zevfolha/Rais.h"

#include <QFileInfo>
#include <cstdio>

#include "foundation/Datas.h"
#include "foundation/DialogosDaFerramenta.h"
#include "foundation/RespostaDoUsuario.h"
#include "reports/ArquivoRAIS.h"
#include "reports/uDMRelatorios.h"
#include "zevfolha/Ajuda.h"
#include "zevfolha/Calcula.h"
#include "zevfolha/OpcoesDoVerbo.h"
#include "zevfolha/Sefip.h"
#include "zevrel/Imprime.h"

namespace {

struct TOpcoesDaRais {
  QString Pasta, Empresa = QStringLiteral("001"), Relatorio;
  QString Resposta;  // to "A RAIS de … foi substituída pelo eSocial …"
  TEventosDaRAIS Eventos;
  bool DecimoEmDoze = false;
  TDadosDaRAIS Dados;
};

int CodigoDoEvento(const QString& opcao, const QString& texto) {
  bool ok = false;
  const int codigo = texto.trimmed().toInt(&ok);
  if (!ok || codigo <= 0) UsoErradoDoVerbo(QStringLiteral("%1: \"%2\" não é um código de evento").arg(opcao, texto));
  return codigo;
}

// EV:CNPJ of a contribution: its event and the entity that received it.
void LeContribuicao(const TOpcoesDoVerbo& lidas, const QString& opcao, int& evento, QString& cnpj) {
  if (!lidas.Tem(opcao)) return;
  const QString valor = lidas.Valores.value(opcao);
  const int doisPontos = valor.indexOf(QLatin1Char(':'));
  if (doisPontos <= 0) UsoErradoDoVerbo(QStringLiteral("%1: use EVENTO:CNPJ").arg(opcao));
  evento = CodigoDoEvento(opcao, valor.left(doisPontos));
  cnpj = valor.mid(doisPontos + 1).trimmed();
}

TOpcoesDaRais LeOpcoes(const QStringList& argumentos) {
  const TOpcoesDoVerbo lidas = LeOpcoesDoVerbo(
      argumentos,
      {QStringLiteral("--ano"), QStringLiteral("--empresa"), QStringLiteral("--mes-base"), QStringLiteral("--horas-extras"),
       QStringLiteral("--associativa"), QStringLiteral("--sindical"), QStringLiteral("--assistencial"),
       QStringLiteral("--confederativa"), QStringLiteral("--ponto"), QStringLiteral("--relatorio"),
       QStringLiteral("--responde")},
      {QStringLiteral("--pat"), QStringLiteral("--13-em-12")}, 1);
  TOpcoesDaRais o;
  if (lidas.Posicionais.size() != 1) UsoErradoDoVerbo(QStringLiteral("rais pede a PASTA"));
  o.Pasta = lidas.Posicionais.at(0);
  const QString ano = lidas.Valores.value(QStringLiteral("--ano"));
  const int numero = ano.toInt();
  if (ano.size() != 4 || numero < 1901) UsoErradoDoVerbo(QStringLiteral("falta o ano-base (--ano AAAA)"));
  o.Dados.DataInicial = QDate(numero, 1, 1);
  o.Dados.DataFinal = QDate(numero, 12, 31);
  if (lidas.Tem(QStringLiteral("--empresa"))) o.Empresa = lidas.Valores.value(QStringLiteral("--empresa"));
  o.Dados.MesBase = lidas.Valores.value(QStringLiteral("--mes-base"));
  const int mes = o.Dados.MesBase.toInt();
  if (!o.Dados.MesBase.isEmpty() && (o.Dados.MesBase.size() > 2 || mes < 1 || mes > 12))
    UsoErradoDoVerbo(QStringLiteral("--mes-base: \"%1\" não é um mês MM").arg(o.Dados.MesBase));
  if (o.Dados.MesBase.size() == 1) o.Dados.MesBase.prepend(QLatin1Char('0'));
  o.Dados.ParticipaPAT = lidas.Marcas.contains(QStringLiteral("--pat"));
  o.DecimoEmDoze = lidas.Marcas.contains(QStringLiteral("--13-em-12"));
  if (lidas.Tem(QStringLiteral("--horas-extras"))) {
    const QStringList eventos = lidas.Valores.value(QStringLiteral("--horas-extras")).split(QLatin1Char(','));
    if (eventos.size() > 4) UsoErradoDoVerbo(QStringLiteral("--horas-extras: no máximo quatro eventos"));
    for (int i = 0; i < eventos.size(); ++i) o.Eventos.HoraExtra[i] = CodigoDoEvento(QStringLiteral("--horas-extras"), eventos.at(i));
  }
  LeContribuicao(lidas, QStringLiteral("--associativa"), o.Eventos.Associativa, o.Dados.CNPJAssociativa);
  LeContribuicao(lidas, QStringLiteral("--sindical"), o.Eventos.Sindical, o.Dados.CNPJSindical);
  LeContribuicao(lidas, QStringLiteral("--assistencial"), o.Eventos.Assistencial, o.Dados.CNPJAssistencial);
  LeContribuicao(lidas, QStringLiteral("--confederativa"), o.Eventos.Confederativa, o.Dados.CNPJConfederativa);
  const QStringList& itens = ItensDoSistemaDePonto();
  o.Dados.SistemaDePonto = itens.first();
  if (lidas.Tem(QStringLiteral("--ponto"))) {
    const QString ponto = lidas.Valores.value(QStringLiteral("--ponto"));
    const auto item = std::find_if(itens.begin(), itens.end(), [&](const QString& i) { return i.left(2) == ponto; });
    if (item == itens.end()) UsoErradoDoVerbo(QStringLiteral("--ponto: \"%1\" (de 00 a 06)").arg(ponto));
    o.Dados.SistemaDePonto = *item;
  }
  if (lidas.Tem(QStringLiteral("--responde"))) {
    o.Resposta = lidas.Valores.value(QStringLiteral("--responde")).trimmed().toUpper();
    if (o.Resposta != QLatin1String("S") && o.Resposta != QLatin1String("N"))
      UsoErradoDoVerbo(QStringLiteral("--responde: \"%1\" (S ou N)").arg(o.Resposta));
  }
  if (lidas.Tem(QStringLiteral("--relatorio"))) {
    o.Relatorio = QFileInfo(lidas.Valores.value(QStringLiteral("--relatorio"))).absoluteFilePath();
    const QString extensao = QFileInfo(o.Relatorio).suffix().toLower();
    if (extensao != QLatin1String("pdf") && extensao != QLatin1String("txt"))
      UsoErradoDoVerbo(QStringLiteral("--relatorio: \"%1\" (use .pdf ou .txt)").arg(o.Relatorio));
  }
  return o;
}

int Rais(const TOpcoesDaRais& o, TDialogosDaFerramenta& dialogos) {
  dialogos.Resposta = o.Resposta;
  return RodaNaEmpresa(o.Pasta, o.Empresa, o.Dados.DataFinal, [&] {
    TDMRelatorios& dm = DMRelatorios();
    dm.SelecionaDadosRAIS(o.Eventos, o.Dados.DataInicial, o.Dados.DataFinal, o.DecimoEmDoze);
    if (dm.GeraArquivoRAIS(o.Dados, RespostaDoUsuario(QStringLiteral("N"))) != TResultadoDoArquivoLegal::Gravado) {
      dm.LimpaDataSets();
      return 1;
    }
    std::printf("ARQUIVO;%s;%d\n", dm.ArquivoRAIS.toUtf8().constData(), dm.LinhasDaRAIS);
    std::fflush(stdout);
    int status = 0;
    if (!o.Relatorio.isEmpty()) {
      const QString padrao = QStringLiteral("RAIS - Normal.REL");
      const QStringList modelos = dm.ListaModelosRelatorio(QStringLiteral("RAIS - *.REL"), padrao);
      const int indice = TDMRelatorios::IndiceDoModeloPadrao(modelos, padrao);
      if (indice < 0) Falha(QStringLiteral("nenhum modelo RAIS - *.REL"));
      ExigeModelo(modelos.at(indice));
      status = PreparaEGrava(PreparaImpressaoDaRAIS(dm, modelos.at(indice), o.Dados), o.Relatorio, modelos.at(indice));
    }
    dm.LimpaDataSets();
    return status;
  });
}

}  // namespace

int ComandoRais(const QStringList& argumentos) {
  if (argumentos.contains(QStringLiteral("--help"))) return AjudaDoZevfolha(QStringLiteral("rais"));
  return RodaVerboDaFolha([&](TDialogosDaFerramenta& dialogos) { return Rais(LeOpcoes(argumentos), dialogos); }, 1);
}
