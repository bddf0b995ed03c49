// zevrel gps: the month's social security guide from the shell, through the
// guide form's own steps: OK, "&Calcular", each field typed and left in
// order, "&Gravar" and, with --saida, "&Imprime".
#include "zevrel/Gps.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <optional>

#include "datamodules/Inicializacao.h"
#include "datamodules/uDMPrincipal.h"
#include "foundation/DataZero.h"
#include "foundation/MesDoTexto.h"
#include "foundation/BDPrincipal.h"
#include "foundation/Datas.h"
#include "foundation/DialogosDaFerramenta.h"
#include "foundation/Globais.h"
#include "foundation/Mensagens.h"
#include "foundation/RespostaDoUsuario.h"
#include "foundation/TerminoPorSinal.h"
#include "payroll/uDMMovimento.h"
#include "registers/SessaoSemJanela.h"
#include "reports/EtapasDaGuiaINSS.h"
#include "reports/TabelasDosRelatorios.h"
#include "reports/uDMRelatorios.h"
#include "zevrel/Imprime.h"

namespace {

[[noreturn]] void Uso(const QString& texto) { throw EFalhaDoZevrel(texto, kUsoErrado); }

struct TOpcoesDaGuia {
  QString Pasta;
  QString Periodo;
  bool Guia13 = false;
  QString Empresa = QStringLiteral("001");
  std::optional<QDate> DataAtual;
  QString Numero;
  QString Departamento;
  bool SemProLabore = false;
  bool Recalcula = false;
  bool Zerada = false;
  QList<QPair<QString, QString>> Campos;
  QString Saida;
  QString Dados;
};

TOpcoesDaGuia LeOpcoes(const QStringList& argumentos) {
  TOpcoesDaGuia o;
  QStringList posicionais;
  for (int i = 0; i < argumentos.size(); ++i) {
    const QString& a = argumentos.at(i);
    const auto valor = [&]() -> QString {
      if (i + 1 >= argumentos.size()) Uso(QStringLiteral("%1 pede um valor").arg(a));
      return argumentos.at(++i);
    };
    if (a == QLatin1String("--13")) o.Guia13 = true;
    else if (a == QLatin1String("--sem-pro-labore")) o.SemProLabore = true;
    else if (a == QLatin1String("--recalcula")) o.Recalcula = true;
    else if (a == QLatin1String("--zerada")) o.Zerada = true;
    else if (a == QLatin1String("--periodo")) o.Periodo = valor();
    else if (a == QLatin1String("--empresa")) o.Empresa = valor().trimmed();
    else if (a == QLatin1String("--numero")) o.Numero = valor().trimmed();
    else if (a == QLatin1String("--departamento")) o.Departamento = valor();
    else if (a == QLatin1String("--saida")) o.Saida = QFileInfo(valor()).absoluteFilePath();
    else if (a == QLatin1String("--dados")) o.Dados = QFileInfo(valor()).absoluteFilePath();
    else if (a == QLatin1String("--data-atual")) {
      const QString texto = valor();
      const QDate data = DataDigitada(texto);
      if (!data.isValid()) Uso(QStringLiteral("--data-atual: \"%1\" não é uma data dd/mm/aaaa").arg(texto));
      o.DataAtual = data;
    } else if (a == QLatin1String("--campo")) {
      const QString campo = valor();
      const int igual = campo.indexOf(QLatin1Char('='));
      if (igual <= 0 || !CampoDaGuiaINSS(campo.left(igual).trimmed()))
        Uso(QStringLiteral("--campo: \"%1\" não é CONTROLE=TEXTO de um campo da guia").arg(campo));
      o.Campos.append({campo.left(igual).trimmed(), campo.mid(igual + 1)});
    } else if (a.startsWith(QLatin1String("--"))) {
      Uso(QStringLiteral("opção desconhecida: %1").arg(a));
    } else {
      posicionais << a;
    }
  }
  if (posicionais.size() != 1) Uso(QStringLiteral("use: zevrel gps PASTA (--periodo MM/AAAA | --13) [opções]"));
  if (o.Periodo.isEmpty() == !o.Guia13) Uso(QStringLiteral("use --periodo MM/AAAA ou --13"));
  // The zero date's month is no period of a guide.
  if (const QDate mes = MesDoTexto(o.Periodo.section(QLatin1Char('/'), 1) + o.Periodo.section(QLatin1Char('/'), 0, 0));
      o.Periodo.count(QLatin1Char('/')) == 1 && mes.isValid() && !DataAceitaComoEntrada(mes))
    Uso(QStringLiteral("--periodo: \"%1\" é anterior a 01/1900").arg(o.Periodo));
  if (!o.Saida.isEmpty()) {
    const QString extensao = QFileInfo(o.Saida).suffix().toLower();
    if (!QStringList{"pdf", "txt", "jpg", "xml", "prn", "fp3"}.contains(extensao))
      Uso(QStringLiteral("--saida: \"%1\" (use .pdf, .txt, .jpg, .xml, .prn ou .fp3)").arg(o.Saida));
  }
  o.Pasta = posicionais.first();
  return o;
}

// The working date the form would open on: given, or the period's last day.
QDate DataDeTrabalho(const TOpcoesDaGuia& o) {
  if (o.DataAtual) return *o.DataAtual;
  static const QRegularExpression kMesAno(QStringLiteral("^(0[1-9]|1[0-2])/(\\d{4})$"));
  const auto m = kMesAno.match(o.Periodo.trimmed());
  if (m.hasMatch()) return UltimoDiaDoMes(QDate(m.captured(2).toInt(), m.captured(1).toInt(), 1));
  return QDate::currentDate();
}

int Gps(const TOpcoesDaGuia& o) {
  PreparaPastaDoZevrel(o.Pasta, true);
  TSessaoSemJanela sessao(QDir(o.Pasta).absolutePath());
  PreparaPastaBase(BDPrincipal().PastaBase);
  UsuarioAtual = QStringLiteral("ZEVREL    ");
  NivelDoUsuario = 0;
  if (!DMPrincipal().AbreTabelas()) throw EFalhaDoZevrel(QStringLiteral("os registros principais não abriram"), kFalhou);
  AbreAEmpresaDoZevrel(o.Empresa);
  DataAtual = DataDeTrabalho(o);
  const TModulosDoRelatorio modulos;
  TInterrompivelPorSinal interrompivel;
  if (!modulos.Abertos()) return kFalhou;

  TEtapasDaGuiaINSS guia;
  guia.Abre();
  if (o.SemProLabore) guia.CalculaProLabore = false;
  if (!o.Departamento.isEmpty()) guia.Departamento = o.Departamento;
  if (o.Guia13) guia.Marca13Salario(true);
  else guia.DefineTexto(QStringLiteral("mPeriodo"), o.Periodo.trimmed());
  if (!o.Numero.isEmpty()) guia.DefineTexto(QStringLiteral("mNumeroDaGPS"), o.Numero);

  auto& dialogos = static_cast<TDialogosDaFerramenta&>(Dialogos());
  if (o.Recalcula) dialogos.Resposta = QStringLiteral("S");
  const TEtapasDaGuiaINSS::TEscolha escolha = guia.Escolhe(RespostaDoUsuario(QStringLiteral("N")));
  dialogos.Resposta.clear();
  if (escolha == TEtapasDaGuiaINSS::TEscolha::Invalida) return kFalhou;
  if (escolha == TEtapasDaGuiaINSS::TEscolha::Nova) {
    if (o.Zerada) dialogos.Resposta = QStringLiteral("S");
    const TEtapasDaGuiaINSS::TCalculo calculo = guia.Calcula(RespostaDoUsuario(QStringLiteral("N")));
    dialogos.Resposta.clear();
    if (calculo == TEtapasDaGuiaINSS::TCalculo::SemTrabalhadores) return kNadaAImprimir;
    if (calculo == TEtapasDaGuiaINSS::TCalculo::Recusada) return kFalhou;
  }
  for (const auto& [controle, texto] : o.Campos) {
    guia.DefineTexto(controle, texto);
    guia.SaiDoCampo(controle);
  }
  if (!guia.Grava()) return kFalhou;
  for (const auto& [coluna, valor] : guia.LinhaGravada())
    std::printf("%s;%s\n", coluna.toUtf8().constData(), valor.toUtf8().constData());

  if (o.Saida.isEmpty() && o.Dados.isEmpty()) return kFeito;
  TDMRelatorios& dm = DMRelatorios();
  const QStringList modelos = dm.ListaModelosRelatorio(QStringLiteral("GPS - Normal*.REL"), QStringLiteral("GPS - Normal.REL"));
  const int indice = TDMRelatorios::IndiceDoModeloPadrao(modelos, QStringLiteral("GPS - Normal.REL"));
  if (indice < 0) throw EFalhaDoZevrel(QStringLiteral("nenhum modelo GPS - Normal*.REL"), kFalhou);
  const QString modelo = modelos.at(indice);
  ExigeModelo(modelo);
  TRelatorio& relatorio = guia.PreparaImpressao(dm, modelo);
  if (!o.Dados.isEmpty()) GravaDados(dm, o.Dados, relatorio.Variaveis());
  const int status = o.Saida.isEmpty() ? kFeito : PreparaEGrava(relatorio, o.Saida, modelo);
  dm.LimpaDataSets();
  return status;
}

}  // namespace

int ComandoGps(const QStringList& argumentos) { return Gps(LeOpcoes(argumentos)); }
