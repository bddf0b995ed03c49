#include "registers/PaginaDaConsultaCNPJ.h"

#include <QRegularExpression>

#include "foundation/Textos.h"
#include "registers/ClssAux.h"

namespace {

// The widest column each value reaches (company list, configuration row,
// union, city); the columns themselves cut further on writing.
constexpr int kLarguraNome = 120;
constexpr int kLarguraInscricao = 18;
constexpr int kLarguraLogradouro = 50;
constexpr int kLarguraNumero = 6;
constexpr int kLarguraBairro = 25;
constexpr int kLarguraCep = 8;
constexpr int kLarguraCidade = 30;
// Code and description: the CNAE columns keep the code at its start.
constexpr int kLarguraAtividade = 250;

QString Corta(const QString& texto, int largura) { return texto.left(largura).trimmed(); }

QString SemPontuacao(const QString& texto) { return CharRem(QStringLiteral("./-"), texto); }

}  // namespace

const QStringList& RotulosDaConsultaCNPJ::Todos() {
  static const QStringList todos{Nome, Inscricao, Logradouro, Numero,    Complemento,     Cep,
                                 Bairro, Municipio, UF,         Atividade, NaturezaJuridica};
  return todos;
}

QStringList LinhasDaPagina(const QString& texto) {
  static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
  return texto.split(quebra);
}

void LeDadosDaPagina(const QStringList& linhas, const QStringList& rotulos, QHash<QString, QString>& caixas) {
  for (int i = 0; i + 1 < linhas.size(); ++i) {
    const QString linha = linhas.at(i).trimmed();
    if (linha.isEmpty()) continue;
    for (const QString& rotulo : rotulos)
      if (!rotulo.trimmed().isEmpty() && linha == rotulo.trimmed()) caixas[rotulo] = linhas.at(i + 1).trimmed();
  }
}

void RepassaParaClasse(const QHash<QString, QString>& caixas, TClssAux& aux) {
  namespace R = RotulosDaConsultaCNPJ;
  const auto caixa = [&caixas](const QString& rotulo) { return caixas.value(rotulo).trimmed(); };
  aux.Inscricao = Corta(caixa(R::Inscricao), kLarguraInscricao);
  aux.Nome = Corta(caixa(R::Nome), kLarguraNome);
  QString rua = caixa(R::Logradouro);
  if (!caixa(R::Complemento).isEmpty()) rua += QLatin1Char(' ') + caixa(R::Complemento);
  aux.Endereco.Logradouro = Corta(rua, kLarguraLogradouro);
  aux.Endereco.Numero = Corta(caixa(R::Numero), kLarguraNumero);
  aux.Endereco.Bairro = Corta(caixa(R::Bairro), kLarguraBairro);
  aux.Endereco.Cep = Corta(SemPontuacao(caixa(R::Cep)), kLarguraCep);
  TClssCadCidade& cidade = aux.Endereco.Cidade;
  cidade.Limpa();
  const QString municipio = Corta(caixa(R::Municipio), kLarguraCidade);
  // A municipality the register does not know leaves no half-filled city.
  if (cidade.Localiza(QStringLiteral("NOME"), municipio)) cidade.LeRegistro();
  aux.Atividade = Corta(SemPontuacao(caixa(R::Atividade)), kLarguraAtividade);
}

namespace {

QString Entidade(const QString& nome) {
  static const QHash<QString, QChar> nomes = [] {
    QHash<QString, QChar> t;
    const struct {
      const char* nome;
      char16_t letra;
    } tabela[] = {
        {"nbsp", u' '},    {"amp", u'&'},     {"lt", u'<'},      {"gt", u'>'},      {"quot", u'"'},
        {"apos", u'\''},   {"ordm", u'º'},    {"ordf", u'ª'},    {"deg", u'°'},     {"Aacute", u'Á'},
        {"aacute", u'á'},  {"Acirc", u'Â'},   {"acirc", u'â'},   {"Agrave", u'À'},  {"agrave", u'à'},
        {"Atilde", u'Ã'},  {"atilde", u'ã'},  {"Ccedil", u'Ç'},  {"ccedil", u'ç'},  {"Eacute", u'É'},
        {"eacute", u'é'},  {"Ecirc", u'Ê'},   {"ecirc", u'ê'},   {"Iacute", u'Í'},  {"iacute", u'í'},
        {"Oacute", u'Ó'},  {"oacute", u'ó'},  {"Ocirc", u'Ô'},   {"ocirc", u'ô'},   {"Otilde", u'Õ'},
        {"otilde", u'õ'},  {"Uacute", u'Ú'},  {"uacute", u'ú'},  {"Uuml", u'Ü'},    {"uuml", u'ü'},
    };
    for (const auto& e : tabela) t.insert(QString::fromLatin1(e.nome), QChar(e.letra));
    return t;
  }();
  if (nome.startsWith(QLatin1Char('#'))) {
    bool ok = false;
    const uint codigo = nome.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? nome.mid(2).toUInt(&ok, 16)
                                                                                   : nome.mid(1).toUInt(&ok, 10);
    if (ok && codigo > 0 && codigo <= 0x10FFFF && QChar::isPrint(codigo)) return QString::fromUcs4(reinterpret_cast<const char32_t*>(&codigo), 1);
    return QString();
  }
  const auto achou = nomes.constFind(nome);
  return achou == nomes.constEnd() ? QLatin1Char('&') + nome + QLatin1Char(';') : QString(*achou);
}

}  // namespace

QString TextoDoCodigoFonte(const QString& html) {
  static const QRegularExpression oculto(
      QStringLiteral("<!--.*?-->|<(script|style|head)\\b[^>]*>.*?</\\1\\s*>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression bloco(
      QStringLiteral("<\\s*/?\\s*(br|p|div|tr|td|th|li|ul|ol|table|tbody|thead|h[1-6]|form|center|hr|title|"
                     "body|html)\\b[^>]*>"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression marca(QStringLiteral("<[^>]*>"));
  static const QRegularExpression entidade(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z]{2,8});"));
  static const QRegularExpression brancos(QStringLiteral("[ \\t\\r\\f\\v]+"));

  QString texto = html;
  texto.remove(oculto);
  // Line breaks of the source mean nothing in a page: only blocks break lines.
  texto.replace(QRegularExpression(QStringLiteral("[\r\n]+")), QStringLiteral(" "));
  texto.replace(bloco, QStringLiteral("\n"));
  texto.remove(marca);
  QString decodificado;
  qsizetype desde = 0;
  auto achados = entidade.globalMatch(texto);
  while (achados.hasNext()) {
    const auto achado = achados.next();
    decodificado += texto.mid(desde, achado.capturedStart() - desde);
    decodificado += Entidade(achado.captured(1));
    desde = achado.capturedEnd();
  }
  decodificado += texto.mid(desde);
  QStringList linhas;
  for (QString linha : decodificado.split(QLatin1Char('\n'))) {
    linha.replace(QChar(0xA0), QLatin1Char(' '));
    linha = linha.replace(brancos, QStringLiteral(" ")).trimmed();
    if (!linha.isEmpty()) linhas << linha;
  }
  return linhas.join(QLatin1Char('\n'));
}
